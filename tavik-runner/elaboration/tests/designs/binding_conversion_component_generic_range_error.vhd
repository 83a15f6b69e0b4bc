-- A component port of subtype `integer range 0 to N`, with N a generic of the component, that the binding
-- indication converts is a signal of its own: an expression actual outside the range is a run-time error.
entity doubler is
  generic (LIMIT : natural);
  port (a : in natural; s : out natural);
end entity;
architecture rtl of doubler is
begin
  s <= a * 2;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  component dbl_c is
    generic (N : natural);
    port (x : in integer range 0 to N; z : out integer);
  end component;
  for all : dbl_c use entity work.doubler generic map (LIMIT => N) port map (a => natural(x), s => z);
  signal p : natural := 3;
  signal z : integer;
begin
  u : dbl_c generic map (N => 5) port map (x => p + 1, z => z);
  process
  begin
    wait for 1 ns;
    report "z=" & integer'image(z);
    p <= 5;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
