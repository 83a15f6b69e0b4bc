-- Generated register bank: a constant array of records describes each register (address, reset value,
-- access kind, name); a for generate builds one register per entry, decoded from a simple bus
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  type access_t is (RW, RO, W1C);
  type reg_desc_t is record
    name : string(1 to 8);
    addr : natural;
    reset : std_logic_vector(15 downto 0);
    kind : access_t;
  end record;
  type reg_map_t is array (natural range <>) of reg_desc_t;
  constant REGS : reg_map_t := (
    ("CTRL    ", 16#00#, x"0001", RW),
    ("STATUS  ", 16#04#, x"00A5", RO),
    ("IRQ     ", 16#08#, x"00FF", W1C),
    ("SCRATCH ", 16#0C#, x"DEAD", RW),
    ("VERSION ", 16#10#, x"0102", RO));
  type reg_values_t is array (REGS'range) of std_logic_vector(15 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity regbank is
  port (clk, rst : in std_logic; addr : in natural; wr : in std_logic; wdata : in std_logic_vector(15 downto 0);
        rdata : out std_logic_vector(15 downto 0); values : out reg_values_t);
end regbank;

architecture gen of regbank is
  signal regs_q : reg_values_t;
begin
  g_reg : for i in REGS'range generate
    constant D : reg_desc_t := REGS(i);
  begin
    g_rw : if D.kind = RW generate
      process (clk)
      begin
        if rising_edge(clk) then
          if rst = '1' then regs_q(i) <= D.reset;
          elsif wr = '1' and addr = D.addr then regs_q(i) <= wdata;
          end if;
        end if;
      end process;
    elsif g_w1c : D.kind = W1C generate
      process (clk)
      begin
        if rising_edge(clk) then
          if rst = '1' then regs_q(i) <= D.reset;
          elsif wr = '1' and addr = D.addr then regs_q(i) <= regs_q(i) and not wdata;
          end if;
        end if;
      end process;
    else g_ro : generate
      regs_q(i) <= D.reset;
    end generate;
  end generate;

  process (addr, regs_q)
  begin
    rdata <= (others => '0');
    for i in REGS'range loop
      if REGS(i).addr = addr then rdata <= regs_q(i); end if;
    end loop;
  end process;
  values <= regs_q;
end gen;

library ieee;
use ieee.std_logic_1164.all;
use work.regmap_pkg.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, rst, wr : std_logic := '0';
  signal addr : natural := 0;
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal values : reg_values_t;
begin
  dut : entity work.regbank port map (clk, rst, addr, wr, wdata, rdata, values);
  clk <= not clk after 5 ns when now < 200 ns;

  process
    procedure bus_write(a : natural; d : std_logic_vector(15 downto 0)) is
    begin
      addr <= a; wdata <= d; wr <= '1';
      wait until rising_edge(clk);
      wr <= '0';
      wait for 1 ns;
    end procedure;
    procedure dump is
    begin
      for i in REGS'range loop
        addr <= REGS(i).addr;
        wait for 1 ns;
        report REGS(i).name & " (" & access_t'image(REGS(i).kind) & ") = " & to_hstring(rdata);
      end loop;
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    wait for 1 ns;
    dump;
    bus_write(16#00#, x"8003");
    bus_write(16#04#, x"FFFF");
    bus_write(16#08#, x"000F");
    bus_write(16#0C#, x"BEEF");
    bus_write(16#10#, x"0000");
    dump;
    wait;
  end process;
end test;
