-- Selecting the DUT model by configuration: a bench with component instances bound by a configuration
-- specification in the architecture and by a block configuration nested in a configuration
-- declaration (architecture choice, generic map in the binding), and each model reports which one ran.
entity adder is
  generic (width : positive := 8; latency : time := 1 ns);
  port (a, b : in natural; y : out natural);
end entity;

architecture behavioural of adder is
begin
  y <= (a + b) mod 2 ** width after latency;
  process
  begin
    report "behavioural adder " & adder'path_name & " width " & integer'image(width) & " latency " &
      time'image(latency);
    wait;
  end process;
end architecture;

architecture saturating of adder is
begin
  y <= minimum(a + b, 2 ** width - 1) after latency;
  process
  begin
    report "saturating adder " & adder'path_name & " width " & integer'image(width);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  component adder is
    generic (width : positive := 8; latency : time := 1 ns);
    port (a, b : in natural; y : out natural);
  end component;
  for u0 : adder use entity work.adder(saturating) generic map (width => 4);
  signal a, b, y0, y1, y2 : natural := 0;
begin
  u0 : adder port map (a, b, y0);
  u1 : adder port map (a, b, y1);
  g : block is
  begin
    u2 : adder generic map (width => 6) port map (a => a, b => b, y => y2);
  end block;

  stim : process
  begin
    a <= 9;
    b <= 12;
    wait for 5 ns;
    report "9+12: saturating/4 " & integer'image(y0) & " default " & integer'image(y1) & " block " &
      integer'image(y2);
    a <= 40;
    b <= 30;
    wait for 5 ns;
    report "40+30: saturating/4 " & integer'image(y0) & " default " & integer'image(y1) & " block " &
      integer'image(y2);
    wait;
  end process;
end architecture;
