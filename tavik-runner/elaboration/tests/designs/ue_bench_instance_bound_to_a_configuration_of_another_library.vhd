-- A bench instance bound to a configuration of the DSP library, which binds one filter to the library's
-- own architecture through WORK and the others through the library's name; the bench sees both other
-- libraries through one context.
library dsp_lib;
context dsp_lib.dsp_ctx;
entity tb is end;
architecture bench of tb is
  component fir_pair is
    generic (COEFS : coef_array);
    port (clk : in std_logic; x : in sample_t; y1, y2 : out signed(19 downto 0));
  end component;
  for u : fir_pair use configuration dsp_lib.pair_cfg;
  signal clk : std_logic := '0';
  signal x : sample_t := (others => '0');
  signal y1, y2 : signed(19 downto 0);
begin
  clk <= not clk after 5 ns when now < 60 ns;
  u : fir_pair generic map (COEFS => (1, 2, 1)) port map (clk, x, y1, y2);
  process begin
    x <= to_signed(10, 12);
    wait until rising_edge(clk); x <= (others => '0');
    for i in 0 to 3 loop
      wait until rising_edge(clk); wait for 1 ns;
      note("tb", "y1 " & integer'image(to_integer(y1)) & " y2 " & integer'image(to_integer(y2)));
    end loop;
    wait;
  end process;
end;
