-- A construct not yet supported is a located error with exit status 1: the subtype of a constant whose
-- declared subtype is unconstrained, as the actual of a generic type.
entity holder is
  generic (type t; init : t);
end entity holder;

architecture a of holder is
begin
end architecture a;

entity tb is
end entity tb;

architecture sim of tb is
  constant c : bit_vector := "0101";
begin
  u : entity work.holder generic map (t => c'subtype, init => "0110");
end architecture sim;
