-- A register test sequence over a register map given as a constant array of records (name, address,
-- access mode, reset value, writable mask): reset values, walking ones through the writable bits, and the
-- write-one-to-clear and read-only behaviours are checked through bus procedures against a register block,
-- which has one deliberate fault; failures are reported with the register's name and counted.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  type access_t is (RW, RO, W1C);
  type reg_desc_t is record
    name : string(1 to 8);
    addr : natural;
    mode : access_t;
    reset : std_logic_vector(15 downto 0);
    mask : std_logic_vector(15 downto 0);
  end record;
  type reg_map_t is array (natural range <>) of reg_desc_t;
  constant REG_MAP : reg_map_t := (
    ("CTRL    ", 0, RW, x"0001", x"00FF"),
    ("STATUS  ", 1, RO, x"8000", x"0000"),
    ("IRQ     ", 2, W1C, x"000F", x"000F"),
    ("SCRATCH ", 3, RW, x"0000", x"FFFF"),
    ("VERSION ", 4, RO, x"0102", x"0000")
  );
  function trimmed(s : string) return string;
end package;

package body regmap_pkg is
  function trimmed(s : string) return string is
  begin
    for i in s'reverse_range loop
      if s(i) /= ' ' then
        return s(s'low to i);
      end if;
    end loop;
    return "";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity reg_block is
  port (clk, rst : in std_logic; addr : in natural range 0 to 7; we : in std_logic;
        wdata : in std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of reg_block is
  type regs_t is array (REG_MAP'range) of std_logic_vector(15 downto 0);
  signal regs : regs_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        for i in REG_MAP'range loop
          regs(i) <= REG_MAP(i).reset;
        end loop;
      elsif we = '1' then
        for i in REG_MAP'range loop
          if REG_MAP(i).addr = addr then
            case REG_MAP(i).mode is
              when RW =>
                -- fault: bit 15 of SCRATCH does not store
                if i = 3 then
                  regs(i) <= (wdata and REG_MAP(i).mask) and x"7FFF";
                else
                  regs(i) <= wdata and REG_MAP(i).mask;
                end if;
              when W1C => regs(i) <= regs(i) and not (wdata and REG_MAP(i).mask);
              when RO => null;
            end case;
          end if;
        end loop;
      end if;
    end if;
  end process;

  process (all)
  begin
    rdata <= (others => '0');
    for i in REG_MAP'range loop
      if REG_MAP(i).addr = addr then
        rdata <= regs(i);
      end if;
    end loop;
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
  signal rst, we : std_logic := '0';
  signal addr : natural range 0 to 7 := 0;
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.reg_block port map (clk, rst, addr, we, wdata, rdata);

  test : process
    variable errors, checks : natural := 0;
    variable v : std_logic_vector(15 downto 0);

    procedure write_reg(a : natural; d : std_logic_vector(15 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= a;
      wdata <= d;
      we <= '1';
      wait until falling_edge(clk);
      we <= '0';
    end procedure;

    procedure read_reg(a : natural; d : out std_logic_vector(15 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= a;
      wait for 1 ns;
      d := rdata;
    end procedure;

    procedure expect(r : reg_desc_t; got, want : std_logic_vector(15 downto 0); what : string) is
    begin
      checks := checks + 1;
      if got /= want then
        errors := errors + 1;
        report trimmed(r.name) & " (" & access_t'image(r.mode) & ") " & what & ": read x" & to_hstring(got)
          & ", expected x" & to_hstring(want) severity error;
      end if;
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    -- reset values
    for i in REG_MAP'range loop
      read_reg(REG_MAP(i).addr, v);
      expect(REG_MAP(i), v, REG_MAP(i).reset, "reset value");
    end loop;
    -- walking ones through the writable bits of the read-write registers
    for i in REG_MAP'range loop
      if REG_MAP(i).mode = RW then
        for b in 0 to 15 loop
          if REG_MAP(i).mask(b) = '1' then
            v := (others => '0');
            v(b) := '1';
            write_reg(REG_MAP(i).addr, v);
            read_reg(REG_MAP(i).addr, v);
            expect(REG_MAP(i), v, std_logic_vector(shift_left(to_unsigned(1, 16), b)), "walking one " & integer'image(b));
          end if;
        end loop;
      end if;
    end loop;
    -- read-only registers ignore writes; write-one-to-clear clears only the ones written
    for i in REG_MAP'range loop
      case REG_MAP(i).mode is
        when RO =>
          write_reg(REG_MAP(i).addr, not REG_MAP(i).reset);
          read_reg(REG_MAP(i).addr, v);
          expect(REG_MAP(i), v, REG_MAP(i).reset, "after write");
        when W1C =>
          write_reg(REG_MAP(i).addr, x"0005");
          read_reg(REG_MAP(i).addr, v);
          expect(REG_MAP(i), v, REG_MAP(i).reset and not x"0005", "after clear");
        when RW =>
          null;
      end case;
    end loop;
    report integer'image(checks) & " checks, " & integer'image(errors) & " errors at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
