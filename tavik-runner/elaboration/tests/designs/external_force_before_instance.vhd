-- Force and release through an alias of an external name whose object an instance after the process
-- declares.
entity sub is
end entity;
architecture a of sub is
  signal s : integer := 0;
begin
  s <= 7 after 2 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  alias s is <<signal .tb.u1.s : integer>>;
begin
  process
  begin
    wait for 1 ns;
    s <= force 42;
    wait for 5 ns;
    report "forced";
    s <= release;
    wait for 0 ns;
    report "released";
    wait;
  end process;
  u1 : entity work.sub;
  process (s)
  begin
    report "s=" & integer'image(s);
  end process;
end architecture;
