-- A type conversion between arrays of integers and of reals, closely related by their element types,
-- is refused with an error for now rather than copying integer words into real elements.
entity tb is
end entity tb;

architecture sim of tb is
  type nums_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
  signal n : nums_t(0 to 1) := (3, 4);
begin
  process
    variable v : reals_t(1 to 2);
  begin
    v := reals_t(n);
    report "v " & real'image(v(1)) & " " & real'image(v(2));
    wait;
  end process;
end architecture sim;
