library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package isa is
  type op_t is (NOP, ADDI, ADD, SUB, BNE, SW, LW, HALT);
  subtype reg_t is natural range 0 to 7;
  type instr_t is record
    op : op_t;
    rd, rs1, rs2 : reg_t;
    imm : integer range -128 to 127;
  end record;
  constant NOP_I : instr_t := (op => NOP, others => 0);
  type program_t is array (natural range <>) of instr_t;
  function addi(rd, rs1 : reg_t; imm : integer) return instr_t;
end package;
package body isa is
  function addi(rd, rs1 : reg_t; imm : integer) return instr_t is
  begin
    return (op => ADDI, rd => rd, rs1 => rs1, rs2 => 0, imm => imm);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.isa.all;
entity tb is end;
architecture sim of tb is
  constant PROG : program_t(0 to 31) := (
    0 => addi(1, 0, 10),
    1 => addi(2, 0, 0),
    2 => (op => ADD, rd => 2, rs1 => 2, rs2 => 1, imm => 0),
    3 => addi(1, 1, -1),
    4 => (BNE, 0, 1, 0, -2),
    5 => (op => SW, rs1 => 0, rs2 => 2, imm => 3, rd => 0),
    6 => (op => LW, rd => 3, rs1 => 0, rs2 => 0, imm => 3),
    7 => (op => SUB, rd => 4, rs1 => 0, rs2 => 3, imm => 0),
    8 => (op => HALT, others => 0),
    others => NOP_I);
  type regs_t is array (reg_t) of signed(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  type dmem_t is array (0 to 7) of signed(15 downto 0);
  signal dmem : dmem_t := (others => (others => '0'));
  attribute ram_style : string;
  attribute ram_style of dmem : signal is "distributed";
  attribute latency : natural;
  attribute latency of regs : signal is 1;
  signal clk : std_logic := '0';
  signal pc : natural range PROG'range := 0;
  signal halted : boolean := false;
  signal cycles, retired : natural := 0;
  subtype imm_range is natural range 7 downto 0;
begin
  clk <= not clk after 5 ns when not halted;
  process (clk)
    variable i : instr_t;
    variable wait_state : boolean := false;
  begin
    if rising_edge(clk) then
      cycles <= cycles + 1;
      i := PROG(pc);
      if i.op = LW and not wait_state then
        wait_state := true;   -- loads take two cycles
      else
        wait_state := false;
        retired <= retired + 1;
        pc <= pc + 1;
        case i.op is
          when NOP => null;
          when ADDI => regs(i.rd) <= regs(i.rs1) + i.imm;
          when ADD => regs(i.rd) <= regs(i.rs1) + regs(i.rs2);
          when SUB => regs(i.rd) <= regs(i.rs1) - regs(i.rs2);
          when BNE => if regs(i.rs1) /= regs(i.rs2) then pc <= pc + i.imm; end if;
          when SW => dmem(i.imm) <= regs(i.rs2);
          when LW => regs(i.rd) <= dmem(i.imm);
          when HALT => halted <= true; pc <= pc;
        end case;
        regs(0) <= (others => '0');
      end if;
    end if;
  end process;
  process
    variable cpi : real;
  begin
    wait until halted;
    cpi := real(cycles) / real(retired);
    report "style " & dmem'ram_style & " latency " & integer'image(regs'latency);
    report "cycles " & integer'image(cycles) & " retired " & integer'image(retired)
      & " cpi " & real'image(cpi) & " " & to_string(cpi, 3) & " " & to_string(round(cpi * 100.0) / 100.0);
    report "r2 " & integer'image(to_integer(regs(2))) & " r4 " & to_hstring(regs(4)) & " low " & to_string(regs(4)(imm_range))
      & " mem3 " & integer'image(to_integer(dmem(3)));
    report "instr " & op_t'image(PROG(4).op) & " imm " & integer'image(PROG(4).imm) & " eq " & boolean'image(PROG(9) = NOP_I)
      & " " & boolean'image(PROG(0) = addi(1, 0, 10));
    assert regs(4) = -55 report "r4 wrong" severity failure;
    wait;
  end process;
end;
