library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package progs is
  subtype word_t is std_logic_vector(15 downto 0);
  type prog_t is array (natural range <>) of word_t;
  -- tiny 16-bit ISA: [15:12] op, [11:8] rd, [7:4] rs, [3:0] rt / imm8 in [7:0]
  constant OP_LI : std_logic_vector(3 downto 0) := x"1";
  constant OP_ADD : std_logic_vector(3 downto 0) := x"2";
  constant OP_SUBI : std_logic_vector(3 downto 0) := x"3";
  constant OP_BNZ : std_logic_vector(3 downto 0) := x"4";
  constant OP_MOV : std_logic_vector(3 downto 0) := x"5";
  constant OP_HALT : std_logic_vector(3 downto 0) := x"F";
  constant SUM_PROG : prog_t := (x"1100", x"120A", x"2112", x"3201", x"4202", x"F000");
  constant FIB_PROG : prog_t := (x"1100", x"1201", x"130A", x"2412", x"5120", x"5240", x"3301", x"4303", x"F000");
  function select_prog(name : string) return prog_t;
end package;
package body progs is
  function select_prog(name : string) return prog_t is
  begin
    if name = "sum" then
      return SUM_PROG;
    elsif name = "fib" then
      return FIB_PROG;
    else
      report "unknown program " & name severity failure;
      return (0 => x"F000");
    end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.progs.all;
entity cpu16 is
  generic (PROG_NAME : string := "sum"; ROM_SIZE : positive := 16);
  port (clk : in std_logic; done : out boolean; r1 : out unsigned(15 downto 0));
end;
architecture rtl of cpu16 is
  constant P : prog_t := select_prog(PROG_NAME);
  type rom_t is array (0 to ROM_SIZE - 1) of word_t;
  function fill return rom_t is
    variable r : rom_t := (others => x"F0FF");
  begin
    assert P'length <= ROM_SIZE report "program " & PROG_NAME & " too large" severity failure;
    for i in 0 to P'length - 1 loop
      r(i) := P(P'low + i);
    end loop;
    return r;
  end function;
  constant ROM : rom_t := fill;
  type regs_t is array (0 to 15) of unsigned(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal pc : natural range 0 to ROM_SIZE - 1 := 0;
  signal halted : boolean := false;
begin
  done <= halted;
  r1 <= regs(1);
  process (clk)
    variable ins : word_t;
    variable rd, rs, rt : natural range 0 to 15;
  begin
    if rising_edge(clk) and not halted then
      ins := ROM(pc);
      rd := to_integer(unsigned(ins(11 downto 8)));
      rs := to_integer(unsigned(ins(7 downto 4)));
      rt := to_integer(unsigned(ins(3 downto 0)));
      pc <= pc + 1;
      case ins(15 downto 12) is
        when OP_LI => regs(rd) <= resize(unsigned(ins(7 downto 0)), 16);
        when OP_ADD => regs(rd) <= regs(rs) + regs(rt);
        when OP_SUBI => regs(rd) <= regs(rd) - unsigned(ins(7 downto 0));
        when OP_BNZ => if regs(rd) /= 0 then pc <= to_integer(unsigned(ins(7 downto 0))); end if;
        when OP_MOV => regs(rd) <= regs(rs);
        when OP_HALT => halted <= true; pc <= pc;
        when others => report "bad opcode " & to_hstring(ins) severity failure;
      end case;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
  generic (PROGRAM : string := "fib"; EXPECT : natural := 55);
end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal done : boolean;
  signal r1 : unsigned(15 downto 0);
  signal done_s, done_f : boolean;
  signal r1_s, r1_f : unsigned(15 downto 0);
begin
  clk <= not clk after 5 ns when not (done and done_s and done_f);
  dut : entity work.cpu16 generic map (PROG_NAME => PROGRAM) port map (clk, done, r1);
  sum : entity work.cpu16 generic map (PROG_NAME => "sum", ROM_SIZE => 8) port map (clk, done_s, r1_s);
  fib : entity work.cpu16 generic map ("fib") port map (clk, done_f, r1_f);
  process begin
    wait until done and done_s and done_f;
    report PROGRAM & " -> " & integer'image(to_integer(r1)) & "; sum -> " & integer'image(to_integer(r1_s))
      & "; fib -> " & integer'image(to_integer(r1_f)) & " at " & time'image(now);
    assert r1 = EXPECT report "wrong result" severity failure;
    wait;
  end process;
end;
