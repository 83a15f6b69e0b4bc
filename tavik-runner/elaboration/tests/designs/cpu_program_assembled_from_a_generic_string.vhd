library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package asm is
  type op_t is (LI, ADD, SUBI, BNZ, PRINT, HALT);
  type instr_t is record
    op : op_t;
    rd, rs : natural range 0 to 7;
    imm : integer;
  end record;
  type program_t is array (natural range <>) of instr_t;
  function assemble(src : string; n : positive) return program_t;
end package;
package body asm is
  function is_space(c : character) return boolean is
  begin
    return c = ' ' or c = HT or c = ',';
  end function;
  -- next token of src starting at pos; updates pos
  procedure token(src : string; pos : inout natural; tok : out string; len : out natural) is
    variable k : natural := 0;
  begin
    while pos <= src'high and is_space(src(pos)) loop
      pos := pos + 1;
    end loop;
    tok := (tok'range => ' ');
    while pos <= src'high and not is_space(src(pos)) and src(pos) /= ';' loop
      k := k + 1;
      tok(tok'low + k - 1) := src(pos);
      pos := pos + 1;
    end loop;
    len := k;
  end procedure;
  function reg(t : string) return natural is
  begin
    assert t(t'low) = 'r' report "expected a register, found " & t severity failure;
    return natural'value(t(t'low + 1 to t'high));
  end function;
  function assemble(src : string; n : positive) return program_t is
    variable p : program_t(0 to n - 1) := (others => (HALT, 0, 0, 0));
    variable pos : natural := src'low;
    variable tok : string(1 to 8);
    variable len : natural;
    variable i : natural := 0;
  begin
    while pos <= src'high loop
      token(src, pos, tok, len);
      if len = 0 then
        pos := pos + 1;  -- the ';' separator
        next;
      end if;
      p(i).op := op_t'value(tok(1 to len));
      case p(i).op is
        when LI | SUBI =>
          token(src, pos, tok, len); p(i).rd := reg(tok(1 to len));
          token(src, pos, tok, len); p(i).imm := integer'value(tok(1 to len));
        when ADD =>
          token(src, pos, tok, len); p(i).rd := reg(tok(1 to len));
          token(src, pos, tok, len); p(i).rs := reg(tok(1 to len));
        when BNZ =>
          token(src, pos, tok, len); p(i).rd := reg(tok(1 to len));
          token(src, pos, tok, len); p(i).imm := integer'value(tok(1 to len));
        when PRINT =>
          token(src, pos, tok, len); p(i).rd := reg(tok(1 to len));
        when HALT => null;
      end case;
      i := i + 1;
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.asm.all;
entity tb is
  generic (SOURCE : string := "li r1, 10; li r2, 0; add r2, r1; subi r1, 1; bnz r1, 2; print r2; " &
                              "li r3, -7; add r3, r2; print r3; halt");
end;
architecture sim of tb is
  constant PROG : program_t := assemble(SOURCE, 16);
  type regs_t is array (0 to 7) of integer;
  signal clk : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  process
  begin
    for i in 0 to 9 loop
      report integer'image(i) & ": " & op_t'image(PROG(i).op) & " r" & integer'image(PROG(i).rd) & " r"
        & integer'image(PROG(i).rs) & " " & integer'image(PROG(i).imm);
    end loop;
    wait;
  end process;
  cpu : process (clk)
    variable regs : regs_t := (others => 0);
    variable pc : natural := 0;
    variable steps : natural := 0;
  begin
    if rising_edge(clk) then
      steps := steps + 1;
      case PROG(pc).op is
        when LI => regs(PROG(pc).rd) := PROG(pc).imm; pc := pc + 1;
        when ADD => regs(PROG(pc).rd) := regs(PROG(pc).rd) + regs(PROG(pc).rs); pc := pc + 1;
        when SUBI => regs(PROG(pc).rd) := regs(PROG(pc).rd) - PROG(pc).imm; pc := pc + 1;
        when BNZ =>
          if regs(PROG(pc).rd) /= 0 then pc := PROG(pc).imm; else pc := pc + 1; end if;
        when PRINT => report "print r" & integer'image(PROG(pc).rd) & " = " & integer'image(regs(PROG(pc).rd)); pc := pc + 1;
        when HALT =>
          report "halt after " & integer'image(steps) & " steps";
          assert regs(3) = 48 report "r3 wrong" severity failure;
          running <= false;
      end case;
    end if;
  end process;
end;
