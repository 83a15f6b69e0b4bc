-- A register map model as a table of records (name, offset, reset value, access policy), a DUT register
-- bank with read-only, write-one-to-clear and read-write fields, and a test that walks the table through
-- a bus procedure, checking resets, write masks and the clear-on-write status bits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  type policy_t is (rw, ro, w1c);
  type reg_desc_t is record
    name : string(1 to 8);
    offset : natural;
    reset : std_logic_vector(15 downto 0);
    policy : policy_t;
  end record;
  type reg_table_t is array (natural range <>) of reg_desc_t;
  constant regs : reg_table_t := (
    ("CTRL    ", 0, x"0001", rw),
    ("STATUS  ", 1, x"8003", w1c),
    ("VERSION ", 2, x"0204", ro),
    ("SCRATCH ", 3, x"0000", rw)
  );
  function trim(s : string) return string;
end package;

package body regmap_pkg is
  function trim(s : string) return string is
  begin
    for i in s'reverse_range loop
      if s(i) /= ' ' then
        return s(s'left to i);
      end if;
    end loop;
    return "";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity reg_bank is
  port (
    clk, rst : in std_logic;
    addr : in unsigned(1 downto 0);
    wr, rd : in std_logic;
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0);
    set_status : in std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of reg_bank is
  type bank_t is array (0 to 3) of std_logic_vector(15 downto 0);
  signal bank : bank_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        for i in regs'range loop
          bank(regs(i).offset) <= regs(i).reset;
        end loop;
      else
        bank(1) <= bank(1) or set_status;
        if wr = '1' then
          case regs(to_integer(addr)).policy is
            when rw => bank(to_integer(addr)) <= wdata;
            when w1c => bank(to_integer(addr)) <= (bank(to_integer(addr)) and not wdata) or set_status;
            when ro => null;
          end case;
        end if;
      end if;
      rdata <= bank(to_integer(addr)) when rd = '1' else (others => 'Z');
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal addr : unsigned(1 downto 0) := "00";
  signal wr, rd : std_logic := '0';
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal set_status : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.reg_bank port map (clk, rst, addr, wr, rd, wdata, rdata, set_status);

  process
    variable errors : natural := 0;
    variable v : std_logic_vector(15 downto 0);

    procedure bus_write(a : natural; d : std_logic_vector(15 downto 0)) is
    begin
      addr <= to_unsigned(a, 2);
      wdata <= d;
      wr <= '1';
      wait until rising_edge(clk);
      wr <= '0';
    end procedure;

    procedure bus_read(a : natural; variable d : out std_logic_vector(15 downto 0)) is
    begin
      addr <= to_unsigned(a, 2);
      rd <= '1';
      wait until rising_edge(clk);
      rd <= '0';
      wait for 1 ns;
      d := rdata;
    end procedure;

    procedure expect(r : reg_desc_t; got, want : std_logic_vector; what : string) is
    begin
      if got /= want then
        errors := errors + 1;
        report trim(r.name) & " " & what & ": got " & to_hstring(got) & " want " & to_hstring(want)
          severity error;
      end if;
    end procedure;
  begin
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for i in regs'range loop
      bus_read(regs(i).offset, v);
      expect(regs(i), v, regs(i).reset, "reset");
    end loop;
    for i in regs'range loop
      bus_write(regs(i).offset, x"5AA5");
      bus_read(regs(i).offset, v);
      case regs(i).policy is
        when rw => expect(regs(i), v, x"5AA5", "write");
        when ro => expect(regs(i), v, regs(i).reset, "read-only");
        when w1c => expect(regs(i), v, regs(i).reset and not x"5AA5", "clear");
      end case;
      report "checked " & trim(regs(i).name) & " (" & policy_t'image(regs(i).policy) & ") = " & to_hstring(v);
    end loop;
    set_status <= x"0010";
    wait until rising_edge(clk);
    set_status <= x"0000";
    bus_read(1, v);
    -- Status bits set by the hardware stay until written with a one.
    expect(regs(1), v, x"8012", "sticky");
    report "errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
