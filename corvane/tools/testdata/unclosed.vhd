-- An entity whose port list is never closed.
entity e is
  port (a : in bit;
end entity;
