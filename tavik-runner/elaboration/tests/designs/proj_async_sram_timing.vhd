library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library sram_lib;
use sram_lib.sram_timing_pkg.all;
library ctrl_lib;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  constant ADDR_W : positive := 8;

  type setup_t is record
    chip        : sram_timing_t;
    rd_cycles   : positive;
    we_cycles   : positive;
    hold_cycles : natural;
  end record;
  type setup_array_t is array (natural range <>) of setup_t;

  constant SETUPS : setup_array_t := (
    (SRAM_25NS, 3, 2, 1),    -- slow chip, enough wait states
    (SRAM_25NS, 2, 1, 0),    -- slow chip, the controller of a fast one
    (SRAM_10NS, 2, 1, 0)     -- fast chip, fast controller
  );

  signal clk  : std_logic := '0';
  signal rst  : std_logic := '1';
  signal finished : std_logic_vector(SETUPS'range) := (others => '0');
begin
  clk <= not clk after PERIOD / 2 when finished /= (finished'range => '1');

  gen : for k in SETUPS'range generate
    signal start, write, done : std_logic := '0';
    signal a     : std_logic_vector(ADDR_W - 1 downto 0);
    signal wdata, rdata : std_logic_vector(15 downto 0);
    signal addr  : std_logic_vector(ADDR_W - 1 downto 0);
    signal data  : std_logic_vector(15 downto 0);
    signal ce_n, oe_n, we_n : std_logic;
    signal violations : natural;
  begin
    ctrl : entity ctrl_lib.sram_ctrl
      generic map (ADDR_W => ADDR_W, RD_CYCLES => SETUPS(k).rd_cycles, WE_CYCLES => SETUPS(k).we_cycles,
                   HOLD_CYCLES => SETUPS(k).hold_cycles)
      port map (clk => clk, rst => rst, start => start, write => write, a => a, wdata => wdata,
                rdata => rdata, done => done, addr => addr, data => data, ce_n => ce_n, oe_n => oe_n,
                we_n => we_n);

    chip : entity sram_lib.async_sram
      generic map (NAME => "sram" & integer'image(k), TIMING => SETUPS(k).chip, ADDR_W => ADDR_W)
      port map (addr => addr, data => data, ce_n => ce_n, oe_n => oe_n, we_n => we_n, violations => violations);

    process
      variable good, unknown, wrong : natural := 0;

      procedure access_mem(w : std_logic; addr_v : natural; value : std_logic_vector(15 downto 0)) is
      begin
        a     <= std_logic_vector(to_unsigned(addr_v, ADDR_W));
        write <= w;
        wdata <= value;
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk) and done = '1';
      end procedure;
    begin
      wait until rst = '0';
      wait until rising_edge(clk);
      for i in 0 to 3 loop
        access_mem('1', 16 * i + k, std_logic_vector(to_unsigned(16#1111# * (i + 1) + k, 16)));
      end loop;
      for i in 0 to 3 loop
        access_mem('0', 16 * i + k, x"0000");
        if is_x(rdata) then
          unknown := unknown + 1;
        elsif unsigned(rdata) = 16#1111# * (i + 1) + k then
          good := good + 1;
        else
          wrong := wrong + 1;
        end if;
        report "setup " & integer'image(k) & " read " & integer'image(16 * i + k) & ": " & to_hstring(rdata);
      end loop;
      report "setup " & integer'image(k) & " (" & image(SETUPS(k).chip) & "; " & integer'image(SETUPS(k).rd_cycles)
        & " read, " & integer'image(SETUPS(k).we_cycles) & " write cycles): " & integer'image(good) & " good, "
        & integer'image(unknown) & " unknown, " & integer'image(wrong) & " wrong, " & integer'image(violations)
        & " violations, at " & time'image(now);
      finished(k) <= '1';
      wait;
    end process;
  end generate;

  rst <= '0' after 3 * PERIOD;
end architecture;
