-- Literals and aggregates as they appear in register maps and lookup tables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  type reg_access_t is (RO, RW, WO, W1C);
  type reg_desc_t is record
    name    : string(1 to 8);
    offset  : natural;
    reset   : std_logic_vector(31 downto 0);
    access_kind : reg_access_t;
  end record;
  type reg_table_t is array (natural range <>) of reg_desc_t;

  constant REGS : reg_table_t := (
    ("CTRL    ", 16#00#, x"0000_0001", RW),
    ("STATUS  ", 16#04#, x"0000_0000", RO),
    (name => "IRQ_EN  ", offset => 16#08#, reset => (others => '0'), access_kind => RW),
    (name => "IRQ_STAT", offset => 8#14#, reset => 32x"0", access_kind => W1C),
    (name => "VERSION ", offset => 2#1_0000#, reset => 32d"16909060", access_kind => RO)
  );

  type state_code_t is ('I', 'R', 'W', 'E');
  type nibble_table_t is array (0 to 15) of std_logic_vector(3 downto 0);
  constant GRAY4 : nibble_table_t := (
    "0000", "0001", "0011", "0010", "0110", "0111", "0101", "0100",
    "1100", "1101", "1111", "1110", "1010", "1011", "1001", "1000");
  type grid_t is array (0 to 2, 0 to 3) of natural;
  constant GRID : grid_t := (0 => (1, 2, 3, 4), 1 => (others => 0), 2 => (0 | 3 => 9, 1 to 2 => 5));
  type bit_grid_t is array (1 to 2, 1 to 4) of bit;
  constant BITS : bit_grid_t := ("1010", "0101");
  constant MASKS : std_logic_vector(15 downto 0) := (15 downto 8 => '1', 7 downto 0 => '0');
  constant MIXED : std_logic_vector(9 downto 0) := x"A" & o"7" & b"101";
  constant SIGNED_LIT : signed(7 downto 0) := signed'(8sx"F");
  constant UNSIGNED_LIT : unsigned(9 downto 0) := 10ux"3F";
  constant WITH_DONT_CARE : std_logic_vector(7 downto 0) := 8x"-Z";
  constant REAL_LIT : real := 1.5e-3 + 16#1.8#e1 + 2#0.1#;
  constant INT_LIT : integer := 1_000 + 16#ff# + 2#1111_0000# + 1e3;
  constant T_LIT : time := 2.5 ns + 100 ps + 1 us;
  constant CH : character := 'A';
  constant NUL_CH : character := NUL;
  constant STR : string := "quote "" inside" & CR & LF & 'x' & "";
  constant CODE_SEQ : string := "IRWE";
  type code_vector_t is array (positive range <>) of state_code_t;
  constant CODES : code_vector_t := "IRRWE";

  function reset_of (offset : natural) return std_logic_vector;
end package;

package body regmap_pkg is
  function reset_of (offset : natural) return std_logic_vector is
  begin
    for i in REGS'range loop
      if REGS(i).offset = offset then
        return REGS(i).reset;
      end if;
    end loop;
    return (31 downto 0 => 'U');
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity regfile_slave is
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    wr     : in  std_logic;
    addr   : in  unsigned(7 downto 0);
    wdata  : in  std_logic_vector(31 downto 0);
    rdata  : out std_logic_vector(31 downto 0);
    irq    : out std_logic
  );
end entity;

architecture rtl of regfile_slave is
  type values_t is array (REGS'range) of std_logic_vector(31 downto 0);

  function reset_values return values_t is
    variable v : values_t;
  begin
    for i in v'range loop
      v(i) := REGS(i).reset;
    end loop;
    return v;
  end function;

  signal values : values_t := reset_values;
  signal code : state_code_t := 'I';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        values <= reset_values;
        code <= 'I';
      else
        rdata <= (others => '0');
        for i in REGS'range loop
          if addr = REGS(i).offset then
            case REGS(i).access_kind is
              when RO => rdata <= values(i);
              when RW =>
                rdata <= values(i);
                if wr = '1' then values(i) <= wdata; end if;
              when WO =>
                if wr = '1' then values(i) <= wdata; end if;
              when W1C =>
                rdata <= values(i);
                if wr = '1' then values(i) <= values(i) and not wdata; end if;
            end case;
          end if;
        end loop;
        code <= 'W' when wr = '1' else 'R';
      end if;
    end if;
  end process;

  irq <= or (values(2) and values(3));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity literal_checks is
end entity;

architecture sim of literal_checks is
begin
  process
    variable v : std_logic_vector(7 downto 0);
    variable n : natural;
  begin
    v := (others => '0');
    v := (7 => '1', 6 downto 4 => "101", others => '0');
    v(3 downto 0) := GRAY4(5);
    n := GRID(2, 3) + GRID(0, 0);
    assert BITS(1, 1) = '1';
    assert MASKS(15) = '1' and MIXED(0) = '1';
    assert INT_LIT > 0 and REAL_LIT > 0.0 and T_LIT > 1 ns;
    assert STR'length > 0 and CH /= NUL_CH;
    assert CODES(2) = 'R' and CODE_SEQ(1) = 'I';
    assert reset_of(16#10#) = x"01020304" report "version reset " & to_hstring(reset_of(16))
      severity note;
    assert SIGNED_LIT = -1 and UNSIGNED_LIT(5 downto 0) = "111111";
    report "bits " & to_string(v) & " n=" & to_string(n) & " " & to_string(WITH_DONT_CARE);
    wait;
  end process;
end architecture;
