-- An inout port needs both subtypes to contain each other's values: a port wider than its actual fails.
entity counter_cell is
  port (value : inout integer range 0 to 255);
end entity counter_cell;

architecture rtl of counter_cell is
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal small : integer range 0 to 15;
begin
  u_cell : entity work.counter_cell port map (value => small);
end architecture sim;
