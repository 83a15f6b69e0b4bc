-- A timer/interrupt peripheral on a small register bus (prescaler, compare, auto-reload, status
-- with write-one-to-clear) and a bench in the white-box style: it reads internal counters through
-- external names, forces the prescaler counter to skip ahead, releases it, and ends the run with
-- std.env.stop once every check has passed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_req_t is record
    sel, wr : std_logic;
    addr : unsigned(3 downto 0);
    wdata : std_logic_vector(15 downto 0);
  end record;
  constant BUS_IDLE : bus_req_t := ('0', '0', x"0", x"0000");
  constant REG_CTRL : natural := 0;     -- bit 0 enable, bit 1 auto-reload, bit 2 irq enable
  constant REG_PRESCALE : natural := 1;
  constant REG_COMPARE : natural := 2;
  constant REG_COUNT : natural := 3;
  constant REG_STATUS : natural := 4;   -- bit 0 match, write 1 to clear
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity timer is
  port (clk, rst : in std_logic; req : in bus_req_t; rdata : out std_logic_vector(15 downto 0); irq : out std_logic);
end entity;

architecture rtl of timer is
  signal ctrl : std_logic_vector(2 downto 0) := "000";
  signal prescale, compare : unsigned(15 downto 0) := (others => '0');
  signal pre_count, count : unsigned(15 downto 0) := (others => '0');
  signal match : std_logic := '0';
begin
  irq <= match and ctrl(2);

  regs : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ctrl <= "000";
        prescale <= (others => '0');
        compare <= (others => '1');
        count <= (others => '0');
        pre_count <= (others => '0');
        match <= '0';
      else
        if ctrl(0) = '1' then
          if pre_count >= prescale then
            pre_count <= (others => '0');
            if count = compare then
              match <= '1';
              if ctrl(1) = '1' then count <= (others => '0'); end if;
            else
              count <= count + 1;
            end if;
          else
            pre_count <= pre_count + 1;
          end if;
        end if;
        if req.sel = '1' and req.wr = '1' then
          case to_integer(req.addr) is
            when REG_CTRL => ctrl <= req.wdata(2 downto 0);
            when REG_PRESCALE => prescale <= unsigned(req.wdata);
            when REG_COMPARE => compare <= unsigned(req.wdata);
            when REG_COUNT => count <= unsigned(req.wdata);
            when REG_STATUS =>
              if req.wdata(0) = '1' then match <= '0'; end if;
            when others => null;
          end case;
        end if;
      end if;
    end if;
  end process;

  read_mux : process (all)
  begin
    rdata <= (others => '0');
    case to_integer(req.addr) is
      when REG_CTRL => rdata(2 downto 0) <= ctrl;
      when REG_PRESCALE => rdata <= std_logic_vector(prescale);
      when REG_COMPARE => rdata <= std_logic_vector(compare);
      when REG_COUNT => rdata <= std_logic_vector(count);
      when REG_STATUS => rdata(0) <= match;
      when others => rdata <= x"DEAD";
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity soc is
  port (clk, rst : in std_logic; req : in bus_req_t; rdata : out std_logic_vector(15 downto 0); irq : out std_logic);
end entity;

architecture struct of soc is
begin
  timer0 : entity work.timer port map (clk, rst, req, rdata, irq);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : bus_req_t := BUS_IDLE;
  signal rdata : std_logic_vector(15 downto 0);
  signal irq : std_logic;
begin
  clk <= not clk after 5 ns;

  dut : entity work.soc port map (clk, rst, req, rdata, irq);

  process
    alias timer_count is << signal .tb.dut.timer0.count : unsigned(15 downto 0) >>;
    alias pre_count is << signal .tb.dut.timer0.pre_count : unsigned(15 downto 0) >>;
    variable t0 : time;
    variable errors : natural := 0;

    procedure write_reg(a : natural; d : natural) is
    begin
      req <= ('1', '1', to_unsigned(a, 4), std_logic_vector(to_unsigned(d, 16)));
      wait until rising_edge(clk);
      req <= BUS_IDLE;
    end procedure;

    procedure read_reg(a : natural; d : out natural) is
    begin
      req <= ('1', '0', to_unsigned(a, 4), x"0000");
      wait until falling_edge(clk);
      d := to_integer(unsigned(rdata));
      wait until rising_edge(clk);
      req <= BUS_IDLE;
    end procedure;

    variable v : natural;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    write_reg(REG_PRESCALE, 3);
    write_reg(REG_COMPARE, 5);
    write_reg(REG_CTRL, 2#111#);
    t0 := now;
    wait until irq = '1' for 1 us;
    assert irq = '1' report "no interrupt" severity failure;
    report "first match after " & time'image(now - t0) & ", count " & integer'image(to_integer(timer_count));
    read_reg(REG_STATUS, v);
    assert v = 1 report "status" severity error;
    write_reg(REG_STATUS, 1);
    wait until falling_edge(clk);
    assert irq = '0' report "interrupt not cleared" severity error;

    -- skip ahead: hold the prescaler at its limit so the counter ticks every cycle
    wait until rising_edge(clk);
    pre_count <= force x"0003";
    t0 := now;
    wait until irq = '1' for 1 us;
    report "forced match after " & time'image(now - t0);
    pre_count <= release;
    write_reg(REG_STATUS, 1);

    read_reg(15, v);
    assert v = 16#DEAD# report "unmapped register reads DEAD" severity error;
    write_reg(REG_CTRL, 0);
    read_reg(REG_COUNT, v);
    report "stopped with count " & integer'image(v) & " at " & time'image(now);
    stop(0);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
