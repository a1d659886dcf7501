// Replaced by the headless backend.
namespace engine { int headlessPlaceholder = 0; }
