// Anchor of the content resource library.
