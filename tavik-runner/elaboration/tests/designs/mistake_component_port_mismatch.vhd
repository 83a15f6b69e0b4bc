-- A component whose port names differ from its entity's: default binding finds no formal for them.
entity adder is
  port (a, b : in integer; sum : out integer);
end entity;

architecture rtl of adder is
begin
  sum <= a + b;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  component adder is
    port (x, y : in integer; sum : out integer);
  end component;
  signal p, q, r : integer := 0;
begin
  u : adder port map (x => p, y => q, sum => r);
end architecture;
