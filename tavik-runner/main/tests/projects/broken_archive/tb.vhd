library utl; context utl.util_ctx;
library dsg;
entity tb is end;
architecture sim of tb is
  component adder port(a : in integer; y : out integer); end component;
  signal a, y : integer := 0;
begin
  u : adder port map(a, y);
  process begin a <= 5; wait for 1 ns; report "y=" & integer'image(y) & " w=" & integer'image(WIDTH); wait; end process;
end;
