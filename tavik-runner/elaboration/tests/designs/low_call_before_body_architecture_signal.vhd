-- The initial value of a signal of an architecture calls a function whose body comes later in the
-- architecture's declarative part.
entity tb is
end entity;

architecture a of tb is
  function f return integer;
  signal s : integer := f;
  function f return integer is
  begin
    return 7;
  end function;
begin
  process
  begin
    report integer'image(s);
    wait;
  end process;
end architecture;
