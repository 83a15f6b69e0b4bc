library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  constant XLEN  : positive := 16;
  constant NREGS : positive := 8;
  subtype word_t is std_logic_vector(XLEN - 1 downto 0);
  subtype reg_idx_t is natural range 0 to NREGS - 1;
  type regfile_t is array (reg_idx_t) of word_t;

  type opcode_t is (OP_NOP, OP_ADDI, OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SHL, OP_SHR, OP_HALT);
  type instr_t is record
    op  : opcode_t;
    rd  : reg_idx_t;
    rs1 : reg_idx_t;
    rs2 : reg_idx_t;
    imm : integer range -128 to 127;
  end record;
  type program_t is array (natural range <>) of instr_t;

  constant NOP_I : instr_t := (op => OP_NOP, rd => 0, rs1 => 0, rs2 => 0, imm => 0);

  function alu(op : opcode_t; a, b : word_t; imm : integer) return word_t;
  function writes_reg(op : opcode_t) return boolean;
  function to_hstr(w : word_t) return string;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package body cpu_pkg is
  function alu(op : opcode_t; a, b : word_t; imm : integer) return word_t is
    variable ua, ub : unsigned(XLEN - 1 downto 0);
    variable r : unsigned(XLEN - 1 downto 0);
  begin
    ua := unsigned(a);
    ub := unsigned(b);
    case op is
      when OP_ADDI => r := unsigned(signed(a) + to_signed(imm, XLEN));
      when OP_ADD  => r := ua + ub;
      when OP_SUB  => r := ua - ub;
      when OP_AND  => r := ua and ub;
      when OP_OR   => r := ua or ub;
      when OP_XOR  => r := ua xor ub;
      when OP_SHL  => r := shift_left(ua, to_integer(ub(3 downto 0)));
      when OP_SHR  => r := shift_right(ua, to_integer(ub(3 downto 0)));
      when others  => r := (others => '0');
    end case;
    return std_logic_vector(r);
  end function;

  function writes_reg(op : opcode_t) return boolean is
  begin
    return op /= OP_NOP and op /= OP_HALT;
  end function;

  function to_hstr(w : word_t) return string is
  begin
    return to_hstring(w);
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  generic (PROG : program_t);
  port (
    clk, rst : in std_logic;
    halted   : out std_logic;
    regs_out : out regfile_t;
    retired  : out natural
  );
end entity;

architecture pipe of cpu is
  signal pc : natural range 0 to PROG'length := 0;
  -- pipeline registers
  type id_ex_t is record
    valid : boolean;
    ins   : instr_t;
    a, b  : word_t;
  end record;
  type ex_wb_t is record
    valid  : boolean;
    ins    : instr_t;
    result : word_t;
  end record;
  signal if_id  : instr_t := NOP_I;
  signal if_v   : boolean := false;
  signal id_ex  : id_ex_t := (false, NOP_I, (others => '0'), (others => '0'));
  signal ex_wb  : ex_wb_t := (false, NOP_I, (others => '0'));
  signal rf     : regfile_t := (others => (others => '0'));
  signal stop   : boolean := false;
  signal count  : natural := 0;
begin
  regs_out <= rf;
  halted <= '1' when stop else '0';
  retired <= count;

  fetch : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0;
        if_v <= false;
        if_id <= NOP_I;
      elsif not stop then
        if pc < PROG'length then
          if_id <= PROG(PROG'low + pc);
          if_v <= true;
          pc <= pc + 1;
        else
          if_id <= NOP_I;
          if_v <= false;
        end if;
      end if;
    end if;
  end process;

  decode : process (clk)
    -- operand read with forwarding from EX/WB and from the result being computed
    function fwd(idx : reg_idx_t; rfv : regfile_t; wb : ex_wb_t) return word_t is
    begin
      if wb.valid and writes_reg(wb.ins.op) and wb.ins.rd = idx and idx /= 0 then
        return wb.result;
      end if;
      return rfv(idx);
    end function;
    variable ex_res : word_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        id_ex.valid <= false;
      elsif not stop then
        id_ex.valid <= if_v;
        id_ex.ins <= if_id;
        id_ex.a <= fwd(if_id.rs1, rf, ex_wb);
        id_ex.b <= fwd(if_id.rs2, rf, ex_wb);
        -- the instruction now in EX writes its result next cycle: forward it too
        if id_ex.valid and writes_reg(id_ex.ins.op) and id_ex.ins.rd /= 0 then
          ex_res := alu(id_ex.ins.op, id_ex.a, id_ex.b, id_ex.ins.imm);
          if id_ex.ins.rd = if_id.rs1 then id_ex.a <= ex_res; end if;
          if id_ex.ins.rd = if_id.rs2 then id_ex.b <= ex_res; end if;
        end if;
      end if;
    end if;
  end process;

  execute : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ex_wb.valid <= false;
      elsif not stop then
        ex_wb.valid <= id_ex.valid;
        ex_wb.ins <= id_ex.ins;
        ex_wb.result <= alu(id_ex.ins.op, id_ex.a, id_ex.b, id_ex.ins.imm);
      end if;
    end if;
  end process;

  writeback : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rf <= (others => (others => '0'));
        count <= 0;
      elsif ex_wb.valid and not stop then
        count <= count + 1;
        if ex_wb.ins.op = OP_HALT then
          stop <= true;
        elsif writes_reg(ex_wb.ins.op) and ex_wb.ins.rd /= 0 then
          rf(ex_wb.ins.rd) <= ex_wb.result;
        end if;
      end if;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant ROM : program_t(0 to 13) := (
    (OP_ADDI, 1, 0, 0, 5),      -- r1 = 5
    (OP_ADDI, 2, 0, 0, 3),      -- r2 = 3
    (OP_ADD, 3, 1, 2, 0),       -- r3 = 8 (forward both)
    (OP_SUB, 4, 3, 1, 0),       -- r4 = 3
    (OP_SHL, 5, 3, 2, 0),       -- r5 = 64
    (OP_ADDI, 6, 0, 0, -1),     -- r6 = FFFF
    (OP_XOR, 7, 6, 5, 0),       -- r7 = FFBF
    (OP_AND, 4, 7, 3, 0),       -- r4 = 8
    (OP_OR, 2, 4, 1, 0),        -- r2 = 13
    (OP_SHR, 1, 7, 2, 0),       -- r1 = FFBF >> 13 = 7
    (OP_ADDI, 0, 1, 0, 9),      -- r0 stays 0
    (OP_NOP, 0, 0, 0, 0),
    (OP_HALT, 0, 0, 0, 0),
    (OP_ADDI, 1, 0, 0, 99)      -- never retires
  );
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : std_logic;
  signal regs : regfile_t;
  signal retired : natural;
  signal done : boolean := false;
  type expect_t is array (reg_idx_t) of integer;
  constant EXPECT : expect_t := (0, 7, 13, 8, 8, 64, 16#FFFF#, 16#FFBF#);
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.cpu
    generic map (PROG => ROM)
    port map (clk => clk, rst => rst, halted => halted, regs_out => regs, retired => retired);

  stim : process
    variable errors : natural := 0;
  begin
    wait for 12 ns;
    rst <= '0';
    wait until halted = '1' for 500 ns;
    assert halted = '1' report "CPU did not halt" severity failure;
    report "halted at " & time'image(now) & " after " & integer'image(retired) & " instructions";
    for i in reg_idx_t loop
      if to_integer(unsigned(regs(i))) /= EXPECT(i) then
        report "r" & integer'image(i) & " = " & to_hstr(regs(i)) & " expected "
          & integer'image(EXPECT(i)) severity error;
        errors := errors + 1;
      else
        report "r" & integer'image(i) & " = " & to_hstring(regs(i));
      end if;
    end loop;
    wait for 20 ns;
    assert regs(1) = x"0007" report "r1 changed after halt" severity error;
    report "errors: " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
