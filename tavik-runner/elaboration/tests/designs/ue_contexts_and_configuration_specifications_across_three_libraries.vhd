-- The bench in the work library: the contexts of two other libraries, and configuration
-- specifications that pick architectures of the filter from the DSP library.
library dsp_lib;
context dsp_lib.dsp_ctx;

entity tb is
end entity;

architecture bench of tb is
  component fir is
    generic (COEFS : coef_array);
    port (clk : in std_logic; x : in sample_t; y : out signed(19 downto 0));
  end component;
  constant C : coef_array := (1, 2, 4, 2, 1);
  signal clk : std_logic := '0';
  signal x : sample_t := (others => '0');
  signal y : signed(19 downto 0);
  signal running : boolean := true;
  signal y_broken : signed(19 downto 0);
  for dut : fir use entity dsp_lib.fir(direct);
  for ref : fir use entity dsp_lib.fir(broken);
begin
  clk <= not clk after 5 ns when running;
  dut : fir generic map (COEFS => C) port map (clk, x, y);
  ref : fir generic map (COEFS => C) port map (clk, x, y_broken);

  stim : process
  begin
    note(stim'path_name, "coefficient sum " & integer'image(sum(C)));
    x <= to_signed(100, 12);
    wait until rising_edge(clk);
    x <= (others => '0');
    for i in 0 to C'length loop
      wait until rising_edge(clk);
      wait for 1 ns;
      note("stim", "y(" & integer'image(i) & ") = " & to_string(to_integer(y)));
      if i < C'length then
        expect(to_integer(y) = 100 * C(i), "stim", "impulse response tap " & integer'image(i));
      end if;
    end loop;
    expect(y_broken = resize(x, 20), "stim", "the pass-through architecture follows its input");
    note("stim", "verdict " & verdict_t'image(verdict) & ", " & integer'image(failures) & " failures");
    running <= false;
    wait;
  end process;
end architecture;

