-- Decoder corners: record elements named like types and the package, a deferred record constant, case on slices of generic-width and unconstrained ports, enumeration attributes as choices, aliases with other index ranges and of record elements
library ieee;
use ieee.std_logic_1164.all;
package r3o_pkg is
  type odd_rec_t is record
    natural : natural;
    integer : integer range 0 to 7;
    std_logic : std_logic;
    string : string(1 to 3);
    bit : bit;
    r3o_pkg : boolean;
  end record;
  constant ODD_C : odd_rec_t := (natural => 1, integer => 2, std_logic => '1', string => "abc", bit => '0', r3o_pkg => true);
  constant ODD_D : odd_rec_t;
  function sum(r : odd_rec_t) return natural;
end package;
package body r3o_pkg is
  constant ODD_D : odd_rec_t := (natural => sum(ODD_C), integer => ODD_C.integer, std_logic => 'Z', string => ODD_C.string(3) & "xy", bit => '1', r3o_pkg => false);
  function sum(r : odd_rec_t) return natural is
  begin
    assert r.string'length = 3 report "len " & integer'image(r.string'length) severity error;
    return r.natural + r.integer;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.r3o_pkg.all;
entity r3o_e is
  port (o : out natural);
end entity;
architecture r3o_e of r3o_e is
  signal s : odd_rec_t := ODD_C;
begin
  o <= s.natural + s.integer + sum(ODD_D);
  s.std_logic <= '1' when s.bit = '1' and s.r3o_pkg else 'L';
  process
  begin
    report r3o_e'path_name & " " & s'instance_name & " " & s.string;
    wait;
  end process;
end architecture r3o_e;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r3k_e is
  generic (W : positive := 32; N : positive := 2);
  port (a : in std_ulogic_vector(W - 1 downto 0); v : in std_ulogic_vector; o : out std_ulogic_vector(3 downto 0));
end entity;
architecture a of r3k_e is
  type arr_t is array (0 to N - 1) of std_ulogic_vector(W - 1 downto 0);
  signal m : arr_t;
begin
  m(0) <= a;
  m(1) <= not a;
  process(all)
  begin
    o <= (others => '0');
    for i in 0 to N - 1 loop
      case m(i)(W - 1 downto W - 4) is
        when x"F" => o(i) <= '1';
        when others => null;
      end case;
    end loop;
    case a(W - 1 downto W - 2) is
      when "11" => o(3) <= '1';
      when others => null;
    end case;
    case v(v'left downto v'left - 1) is
      when "10" => o(2) <= '1';
      when others => null;
    end case;
    case unsigned(a(3 downto 0)) + 1 is
      when "0000" => o(3) <= '0';
      when others => null;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3t_pkg is
  type trap_id_t is (TRAP_NONE, TRAP_IMA, TRAP_ILL, TRAP_IRQ);
  function replicate_f(input : std_ulogic; num : natural) return std_ulogic_vector;
  function index_size_f(input : natural) return natural;
  function char2slv(c : character) return std_ulogic_vector;
  constant MEM_SIZE : natural := 3000;
  constant IMEM_SIZE_C : natural := 2 ** index_size_f(MEM_SIZE);
end package;
package body r3t_pkg is
  function replicate_f(input : std_ulogic; num : natural) return std_ulogic_vector is
    variable tmp : std_ulogic_vector(num - 1 downto 0);
  begin
    tmp := (others => input);
    return tmp;
  end function;
  function index_size_f(input : natural) return natural is
  begin
    for i in 0 to 31 loop
      if 2 ** i >= input then return i; end if;
    end loop;
    return 32;
  end function;
  function char2slv(c : character) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(character'pos(c), 8));
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3t_pkg.all;
entity r3t_e is
  port (instr : in std_ulogic_vector(31 downto 0); t : in trap_id_t; imm : out std_ulogic_vector(31 downto 0); code : out natural; s : out string(1 to 9));
end entity;
architecture a of r3t_e is
  signal mem : std_ulogic_vector(IMEM_SIZE_C - 1 downto 0);
begin
  imm <= replicate_f(instr(31), 20) & instr(31 downto 20);
  code <= trap_id_t'pos(t);
  s <= trap_id_t'image(t) & (trap_id_t'image(t)'length + 1 to 9 => ' ') when trap_id_t'image(t)'length < 9 else trap_id_t'image(t)(1 to 9);
  process(all)
    variable tv : trap_id_t;
  begin
    tv := trap_id_t'val(2);
    tv := trap_id_t'value("TRAP_IRQ");
    case trap_id_t'pos(t) is
      when trap_id_t'pos(TRAP_IRQ) => mem(0) <= '1';
      when trap_id_t'pos(TRAP_NONE) to trap_id_t'pos(TRAP_IMA) => mem(1) <= '1';
      when others => null;
    end case;
    case t is
      when trap_id_t'low => null;
      when trap_id_t'succ(TRAP_NONE) | trap_id_t'pred(TRAP_IRQ) => mem(2) <= '1';
      when trap_id_t'high => mem(3) <= char2slv('A')(0);
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r3a_e is
  port (instr : in std_ulogic_vector(31 downto 0); o : out std_ulogic_vector(9 downto 0); n : out natural);
end entity;
architecture a of r3a_e is
  type dec_t is record
    rs1, rs2 : std_ulogic_vector(4 downto 0);
    imm : signed(11 downto 0);
  end record;
  signal dec : dec_t;
  alias rs1 : std_ulogic_vector(4 downto 0) is instr(19 downto 15);
  alias rs1_up : std_ulogic_vector(0 to 4) is instr(19 downto 15);
  alias rs2 is instr(24 downto 20);
  alias rs2_lo is rs2(21 downto 20);
  alias d_rs1 is dec.rs1;
  alias d_rs1_hi : std_ulogic_vector(1 downto 0) is d_rs1(4 downto 3);
  alias d_imm_sign : std_ulogic is dec.imm(11);
  alias instr_u : std_ulogic_vector(31 downto 0) is instr;
  alias funct7 : std_ulogic_vector(6 downto 0) is instr_u(31 downto 25);
begin
  dec.rs1 <= rs1;
  dec.rs2 <= rs2;
  dec.imm <= signed(instr(31 downto 20));
  o <= rs1_up & rs2_lo & d_rs1_hi & d_imm_sign & rs1(4);
  n <= to_integer(unsigned(funct7)) + to_integer(unsigned(rs1_up(0 to 1))) + rs2'length + d_rs1_hi'left;
end architecture;
