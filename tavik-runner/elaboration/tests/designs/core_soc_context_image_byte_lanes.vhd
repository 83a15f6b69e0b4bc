-- An SoC top in the style of open-source RISC-V SoCs: a package of helper functions (index_size_f,
-- cond_sel, reductions, bit reversal, byte swap, hex printing), a context declaration in the SoC's
-- library that the bench and the top use, the application image as a package constant, split into
-- byte lanes at elaboration, boolean generics selecting generates, a concurrent note at elaboration,
-- and a component from the library's package bound by default.
library soclib;
context soclib.soc_context;
use soclib.app_image.all;

entity tb is
end entity;

architecture tb_rtl of tb is
  signal clk : std_ulogic := '0';
  signal rstn : std_ulogic := '0';
  signal gpio : std_ulogic_vector(31 downto 0);
  signal done : std_ulogic;

  function reference return std_ulogic_vector is
    variable c : std_ulogic_vector(31 downto 0) := (others => '0');
  begin
    for i in app_init_image'range loop
      c := std_ulogic_vector(rotate_left(unsigned(c), 1)) xor bswap32_f(app_init_image(i));
    end loop;
    return c;
  end function;
  constant EXPECTED : std_ulogic_vector(31 downto 0) := reference;
begin
  clk <= not clk after 10 ns when done /= '1';
  rstn <= '0', '1' after 35 ns;

  dut : soc_top
    generic map (CLOCK_FREQUENCY => 50_000_000, IMEM_SIZE => 16 * 4, GPIO_NUM => 12)
    port map (clk_i => clk, rstn_i => rstn, gpio_o => gpio, done_o => done);

  process
  begin
    wait until done = '1';
    wait for 1 ns;
    report "gpio " & print_hex_f(gpio) & " expected low bits " & print_hex_f(EXPECTED(11 downto 0))
      & ", parity " & std_ulogic'image(xor_reduce_f(EXPECTED));
    assert gpio(11 downto 0) = EXPECTED(11 downto 0) report "checksum mismatch" severity failure;
    assert gpio(31 downto 12) = replicate_f(xor_reduce_f(EXPECTED), 20) report "parity mismatch" severity failure;
    assert bit_rev_f(x"0000_0001") = x"8000_0000" and and_reduce_f(x"ff") = '1' and or_reduce_f(x"00") = '0'
      report "helpers" severity failure;
    report "done at " & time'image(now);
    wait;
  end process;
end architecture;
