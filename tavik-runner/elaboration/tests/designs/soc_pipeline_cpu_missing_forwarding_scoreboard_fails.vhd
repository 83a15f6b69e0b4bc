library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pipe_pkg is
  type op_t is (NOP, ADDI, ADD, SUB, MUL, HALT);
  type instr_t is record
    op         : op_t;
    rd, rs, rt : natural range 0 to 7;
    imm        : integer range -128 to 127;
  end record;
  constant BUBBLE : instr_t := (NOP, 0, 0, 0, 0);
  type program_t is array (natural range <>) of instr_t;
  type regs_t is array (0 to 7) of signed(15 downto 0);

  type ex_stage_t is record
    valid : boolean;
    ins   : instr_t;
    a, b  : signed(15 downto 0);
  end record;
  type wb_stage_t is record
    valid : boolean;
    rd    : natural range 0 to 7;
    value : signed(15 downto 0);
    halt  : boolean;
  end record;
  constant EX_EMPTY : ex_stage_t := (false, BUBBLE, (others => '0'), (others => '0'));
  constant WB_EMPTY : wb_stage_t := (false, 0, (others => '0'), false);

  type scoreboard_t is protected
    procedure expect(rd : natural; value : integer);
    procedure retire(rd : natural; value : signed);
    impure function errors return natural;
    impure function retired return natural;
  end protected;
end package;

package body pipe_pkg is
  type scoreboard_t is protected body
    type queue_t is array (0 to 63) of integer;
    variable want_rd  : queue_t;
    variable want_val : queue_t;
    variable head, tail, errs : natural := 0;

    procedure expect(rd : natural; value : integer) is
    begin
      want_rd(tail) := rd;
      want_val(tail) := value;
      tail := tail + 1;
    end procedure;

    procedure retire(rd : natural; value : signed) is
    begin
      if head = tail then
        report "unexpected retire of r" & integer'image(rd) severity error;
        errs := errs + 1;
      elsif want_rd(head) /= rd or want_val(head) /= to_integer(value) then
        report "retire " & integer'image(head) & ": r" & integer'image(rd) & " = " & integer'image(to_integer(value))
          & ", expected r" & integer'image(want_rd(head)) & " = " & integer'image(want_val(head)) severity error;
        errs := errs + 1;
        head := head + 1;
      else
        head := head + 1;
      end if;
    end procedure;

    impure function errors return natural is
    begin
      return errs + (tail - head);
    end function;

    impure function retired return natural is
    begin
      return head;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

-- fetch/decode, execute, write-back; no forwarding into execute: dependent instructions read stale registers
entity pipe_cpu is
  generic (PROG : program_t);
  port (clk, rst : in std_logic; wb_out : out wb_stage_t; regs_out : out regs_t);
end entity;

architecture rtl of pipe_cpu is
  signal pc    : natural range 0 to PROG'length := 0;
  signal regs  : regs_t := (others => (others => '0'));
  signal ex    : ex_stage_t := EX_EMPTY;
  signal wb    : wb_stage_t := WB_EMPTY;
  signal stop  : boolean := false;
begin
  wb_out   <= wb;
  regs_out <= regs;

  process (clk)
    variable ins  : instr_t;
    variable a, b : signed(15 downto 0);
    variable nwb  : wb_stage_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0; ex <= EX_EMPTY; wb <= WB_EMPTY; stop <= false;
      else
        -- write-back
        if wb.valid then
          regs(wb.rd) <= wb.value;
        end if;
        -- execute, with operands forwarded from write-back
        nwb := WB_EMPTY;
        if ex.valid then
          a := ex.a; b := ex.b;
          nwb.valid := ex.ins.op /= NOP and ex.ins.op /= HALT;
          nwb.rd    := ex.ins.rd;
          nwb.halt  := ex.ins.op = HALT;
          case ex.ins.op is
            when ADDI => nwb.value := a + ex.ins.imm;
            when ADD  => nwb.value := a + b;
            when SUB  => nwb.value := a - b;
            when MUL  => nwb.value := resize(a * b, 16);
            when others => null;
          end case;
        end if;
        wb <= nwb;
        -- fetch and decode, reading the register file with write-back bypass
        if not stop and pc < PROG'length then
          ins := PROG(pc);
          ex.valid <= true;
          ex.ins   <= ins;
          ex.a     <= regs(ins.rs);
          ex.b     <= regs(ins.rt);
          if wb.valid and wb.rd = ins.rs then ex.a <= wb.value; end if;
          if wb.valid and wb.rd = ins.rt then ex.b <= wb.value; end if;
          pc <= pc + 1;
          stop <= ins.op = HALT;
        else
          ex <= EX_EMPTY;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PROG : program_t := (
    (ADDI, 1, 0, 0, 5),     -- r1 = 5
    (ADDI, 2, 0, 0, -3),    -- r2 = -3
    (ADD, 3, 1, 2, 0),      -- r3 = 2   (both operands forwarded)
    (MUL, 4, 3, 1, 0),      -- r4 = 10
    (SUB, 5, 2, 4, 0),      -- r5 = -13
    (NOP, 0, 0, 0, 0),
    (MUL, 6, 5, 5, 0),      -- r6 = 169
    (ADDI, 6, 6, 0, -100),  -- r6 = 69
    (HALT, 0, 0, 0, 0),
    (ADDI, 7, 0, 0, 1));    -- never runs
  shared variable sb : scoreboard_t;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wb  : wb_stage_t;
  signal regs : regs_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  rst <= '0' after 12 ns;

  cpu : entity work.pipe_cpu generic map (PROG) port map (clk, rst, wb, regs);

  monitor : process (clk)
  begin
    if rising_edge(clk) and wb.valid then
      sb.retire(wb.rd, wb.value);
    end if;
  end process;

  main : process
  begin
    sb.expect(1, 5); sb.expect(2, -3); sb.expect(3, 2); sb.expect(4, 10);
    sb.expect(5, -13); sb.expect(6, 169); sb.expect(6, 69);
    wait for 200 ns;
    report "retired " & integer'image(sb.retired) & ", errors " & integer'image(sb.errors);
    for i in 1 to 7 loop
      report "r" & integer'image(i) & " = " & integer'image(to_integer(regs(i)));
    end loop;
    assert sb.errors = 0 severity failure;
    running <= false;
    std.env.finish;
  end process;
end architecture;
