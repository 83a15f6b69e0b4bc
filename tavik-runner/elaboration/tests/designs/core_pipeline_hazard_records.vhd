library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pipe_pkg is
  subtype reg_idx_t is natural range 0 to 7;
  type stage_t is record
    valid : boolean;
    rd    : reg_idx_t;
    rs1   : reg_idx_t;
    rs2   : reg_idx_t;
    is_load : boolean;
    value : signed(15 downto 0);
    pc    : natural;
  end record;
  constant bubble : stage_t := (valid => false, rd | rs1 | rs2 => 0, is_load => false,
                                value => (others => '0'), pc => 0);
  type pipe_t is record
    id, ex, mem, wb : stage_t;
  end record;
  type instr_t is record
    rd, rs1, rs2 : reg_idx_t;
    load : boolean;
  end record;
  type prog_t is array (natural range <>) of instr_t;
  type regs_t is array (reg_idx_t) of signed(15 downto 0);

  procedure forward(signal p : in pipe_t; rs : reg_idx_t; regs : regs_t; variable v : out signed(15 downto 0);
                    variable src : out string);
end package;

package body pipe_pkg is
  procedure forward(signal p : in pipe_t; rs : reg_idx_t; regs : regs_t; variable v : out signed(15 downto 0);
                    variable src : out string) is
  begin
    if rs = 0 then
      v := (others => '0'); src := "zr";
    elsif p.ex.valid and not p.ex.is_load and p.ex.rd = rs then
      v := p.ex.value; src := "ex";
    elsif p.mem.valid and p.mem.rd = rs then
      v := p.mem.value; src := "mm";
    elsif p.wb.valid and p.wb.rd = rs then
      v := p.wb.value; src := "wb";
    else
      v := regs(rs); src := "rf";
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant prog : prog_t := ((1, 0, 0, false), (2, 1, 1, false), (3, 2, 1, true), (4, 3, 2, false),
                             (5, 4, 4, false), (6, 5, 3, false));
  signal clk : std_ulogic := '0';
  signal p : pipe_t := (others => bubble);
  signal regs : regs_t := (others => (others => '0'));
  signal pc : natural := 0;
  signal stalls : natural := 0;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  process (clk)
    variable a, b : signed(15 downto 0);
    variable sa, sb : string(1 to 2);
    variable stall : boolean;
    variable nxt : pipe_t;
  begin
    if rising_edge(clk) then
      nxt := p;
      -- write back
      if p.wb.valid and p.wb.rd /= 0 then regs(p.wb.rd) <= p.wb.value; end if;
      nxt.wb := p.mem;
      -- memory: a load's value is its address plus 100
      nxt.mem := p.ex;
      if p.ex.valid and p.ex.is_load then nxt.mem.value := p.ex.value + 100; end if;
      -- load-use hazard
      stall := p.ex.valid and p.ex.is_load and p.id.valid and (p.ex.rd = p.id.rs1 or p.ex.rd = p.id.rs2);
      if stall then
        nxt.ex := bubble;
        stalls <= stalls + 1;
      else
        nxt.ex := p.id;
        if p.id.valid then
          forward(p, p.id.rs1, regs, a, sa);
          forward(p, p.id.rs2, regs, b, sb);
          nxt.ex.value := a + b + 1;
          report "pc " & integer'image(p.id.pc) & " x" & integer'image(p.id.rs1) & "<" & sa & " x"
            & integer'image(p.id.rs2) & "<" & sb & " -> " & integer'image(to_integer(a + b + 1));
        end if;
        if pc <= prog'high then
          nxt.id := (valid => true, rd => prog(pc).rd, rs1 => prog(pc).rs1, rs2 => prog(pc).rs2,
                     is_load => prog(pc).load, value => (others => '0'), pc => pc);
          pc <= pc + 1;
        else
          nxt.id := bubble;
        end if;
      end if;
      p <= nxt;
    end if;
  end process;

  process
  begin
    wait for 200 ns;
    for r in 1 to 6 loop
      report "x" & integer'image(r) & " = " & integer'image(to_integer(regs(r)));
    end loop;
    report "stalls " & integer'image(stalls);
    assert regs(6) = regs(5) + regs(3) + 1 severity error;
    stop <= true;
    wait;
  end process;
end architecture;
