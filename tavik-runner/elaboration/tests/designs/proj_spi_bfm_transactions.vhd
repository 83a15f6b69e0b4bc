library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library spi_core;
use spi_core.spi_pkg.all;
library spi_vip;
use spi_vip.spi_txn_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  signal clk  : std_logic := '0';
  signal rst  : std_logic := '1';
  signal req  : master_req_t := REQ_IDLE;
  signal rsp  : master_rsp_t;
  signal sclk, mosi : std_logic;
  signal miso : std_logic;
  signal cs_n : std_logic_vector(1 downto 0);
  signal mode : spi_mode_t := 0;
  signal regs : std_logic_vector(31 downto 0);
  signal echoed : natural;
  signal done : boolean := false;

  constant SCRIPT : spi_txn_array_t := (
    reg_read(0),
    reg_write(0, x"3C"),
    reg_write(1, x"81", 3),
    reg_write(3, x"FF"),
    reg_read(0, 3),
    reg_read(1),
    reg_read(2),
    echo(x"1234", 0),
    echo(x"8001", 1),
    echo(x"F00D", 2, true, 3),
    echo(x"0F0F", 3),
    reg_write(2, x"5A", 3),
    echo(x"BEEF", 1, true),
    echo(x"0000", 2),
    reg_read(2),
    reg_read(3, 3),
    echo(x"FFFF", 0, true, 5)
  );
begin
  clk <= not clk after PERIOD / 2 when not done;

  master : entity spi_core.spi_master
    generic map (DATA_W => WORD_W, CLK_DIV => 3, NUM_CS => 2)
    port map (clk => clk, rst => rst, req => req, rsp => rsp, sclk => sclk, mosi => mosi, miso => miso,
              cs_n => cs_n);

  regs_slave : entity spi_core.spi_reg_slave
    generic map (RESET_VALUES => x"00C30011")
    port map (sclk => sclk, cs_n => cs_n(0), mosi => mosi, miso => miso, regs => regs);

  echo_slave : entity spi_vip.spi_echo_model
    port map (sclk => sclk, cs_n => cs_n(1), mosi => mosi, miso => miso, mode => mode, received => echoed);

  stimulus : process
    -- Register file the way the bench expects it, and the last word the echo model took off the wire.
    type shadow_t is array (0 to 3) of std_logic_vector(7 downto 0);
    variable shadow    : shadow_t := (x"11", x"00", x"C3", x"00");
    variable last_wire : word_t := x"C0DE";
    variable rx, exp   : word_t;
    variable errors    : natural := 0;
    variable addr      : natural;
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    for i in SCRIPT'range loop
      spi_transfer(SCRIPT(i), clk, req, rsp, mode, rx);
      case SCRIPT(i).target is
        when REG_SLAVE =>
          addr := to_integer(unsigned(SCRIPT(i).data(9 downto 8)));
          exp := SLAVE_STATUS & shadow(addr);
          if SCRIPT(i).data(15) = CMD_WRITE then
            shadow(addr) := SCRIPT(i).data(7 downto 0);
          end if;
        when ECHO_MODEL =>
          exp := last_wire;
          if SCRIPT(i).lsb_first then
            exp := reverse(exp);
          end if;
          last_wire := on_wire(SCRIPT(i));
      end case;
      if rx /= exp then
        errors := errors + 1;
        report "txn " & integer'image(i) & " " & image(SCRIPT(i)) & ": rx=x" & to_hstring(rx)
          & ", expected x" & to_hstring(exp) severity error;
      else
        report "txn " & integer'image(i) & " " & image(SCRIPT(i)) & ": rx=x" & to_hstring(rx);
      end if;
    end loop;
    wait for 4 * PERIOD;
    for a in shadow'range loop
      if regs(8 * a + 7 downto 8 * a) /= shadow(a) then
        errors := errors + 1;
        report "register " & integer'image(a) & " = x" & to_hstring(regs(8 * a + 7 downto 8 * a))
          & ", expected x" & to_hstring(shadow(a)) severity error;
      end if;
    end loop;
    report "transactions " & integer'image(SCRIPT'length) & ", echo words " & integer'image(echoed)
      & ", registers x" & to_hstring(regs) & ", errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
