-- A small load/store CPU: a program in a constant array, a register file, an ALU and a load/store
-- unit on a data memory. The test bench runs a program that sums, sorts and checksums a table and
-- checks the memory afterwards; the last check is one the program is known to miss.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa_pkg is
  type opcode_t is (OP_NOP, OP_LI, OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SLL, OP_SRL,
                    OP_ADDI, OP_LW, OP_SW, OP_BEQ, OP_BNE, OP_BLT, OP_JMP, OP_HALT);
  subtype reg_t is natural range 0 to 7;
  subtype word_t is signed(15 downto 0);

  type instr_t is record
    op  : opcode_t;
    rd  : reg_t;
    rs1 : reg_t;
    rs2 : reg_t;
    imm : integer range -32768 to 32767;
  end record;

  type program_t is array (natural range <>) of instr_t;
  type mem_t is array (natural range <>) of word_t;
  subtype data_mem_t is mem_t(0 to 63);

  function li(rd : reg_t; imm : integer) return instr_t;
  function rr(op : opcode_t; rd, rs1, rs2 : reg_t) return instr_t;
  function ri(op : opcode_t; rd, rs1 : reg_t; imm : integer) return instr_t;
  function br(op : opcode_t; rs1, rs2 : reg_t; target : integer) return instr_t;
  function image(i : instr_t) return string;
end package;

package body isa_pkg is
  function li(rd : reg_t; imm : integer) return instr_t is
  begin
    return (op => OP_LI, rd => rd, rs1 => 0, rs2 => 0, imm => imm);
  end function;

  function rr(op : opcode_t; rd, rs1, rs2 : reg_t) return instr_t is
  begin
    return (op => op, rd => rd, rs1 => rs1, rs2 => rs2, imm => 0);
  end function;

  function ri(op : opcode_t; rd, rs1 : reg_t; imm : integer) return instr_t is
  begin
    return (op => op, rd => rd, rs1 => rs1, rs2 => 0, imm => imm);
  end function;

  function br(op : opcode_t; rs1, rs2 : reg_t; target : integer) return instr_t is
  begin
    return (op => op, rd => 0, rs1 => rs1, rs2 => rs2, imm => target);
  end function;

  function image(i : instr_t) return string is
  begin
    return opcode_t'image(i.op) & " r" & integer'image(i.rd) & ", r" & integer'image(i.rs1)
      & ", r" & integer'image(i.rs2) & ", " & integer'image(i.imm);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity regfile is
  port (
    clk    : in std_logic;
    we     : in std_logic;
    waddr  : in reg_t;
    wdata  : in word_t;
    raddr1 : in reg_t;
    raddr2 : in reg_t;
    rdata1 : out word_t := (others => '0');
    rdata2 : out word_t := (others => '0')
  );
end entity;

architecture rtl of regfile is
  type regs_t is array (reg_t) of word_t;
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and waddr /= 0 then
        regs(waddr) <= wdata;
      end if;
    end if;
  end process;
  rdata1 <= regs(raddr1);
  rdata2 <= regs(raddr2);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity alu is
  port (
    op   : in opcode_t;
    a, b : in word_t;
    imm  : in integer;
    y    : out word_t := (others => '0')
  );
end entity;

architecture rtl of alu is
begin
  process (all)
  begin
    case op is
      when OP_LI   => y <= to_signed(imm, 16);
      when OP_ADD  => y <= a + b;
      when OP_SUB  => y <= a - b;
      when OP_AND  => y <= a and b;
      when OP_OR   => y <= a or b;
      when OP_XOR  => y <= a xor b;
      when OP_SLL  => y <= shift_left(a, to_integer(b(3 downto 0)));
      when OP_SRL  => y <= signed(shift_right(unsigned(a), to_integer(b(3 downto 0))));
      when OP_ADDI | OP_LW | OP_SW => y <= a + to_signed(imm, 16);
      when others  => y <= (others => '0');
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity lsu is
  generic (WORDS : positive := 64);
  port (
    clk   : in std_logic;
    addr  : in word_t;
    wdata : in word_t;
    we    : in std_logic;
    rdata : out word_t := (others => '0');
    fault : out std_logic;
    image : out data_mem_t
  );
end entity;

architecture rtl of lsu is
  signal mem : data_mem_t := (0 => to_signed(7, 16), 1 => to_signed(-3, 16), 2 => to_signed(12, 16),
                         3 => to_signed(0, 16), 4 => to_signed(5, 16), 5 => to_signed(-9, 16),
                         6 => to_signed(30, 16), 7 => to_signed(1, 16), others => (others => '0'));
  signal in_range : boolean;
begin
  in_range <= addr >= 0 and addr < WORDS;
  fault    <= '0' when in_range else '1';
  image    <= mem;
  rdata    <= mem(to_integer(addr)) when addr >= 0 and addr < WORDS else (others => 'X');

  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and in_range then
        mem(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity cpu is
  generic (PROGRAM : program_t);
  port (
    clk, rst : in std_logic;
    halted   : out boolean;
    cycles   : out natural;
    trace_en : in boolean;
    dmem     : out data_mem_t
  );
end entity;

architecture rtl of cpu is
  signal pc     : natural range PROGRAM'range := PROGRAM'low;
  signal ir     : instr_t;
  signal r1, r2 : word_t;
  signal y      : word_t;
  signal mdata  : word_t;
  signal we_reg, we_mem, fault : std_logic;
  signal wdata  : word_t;
  signal stop   : boolean := false;
  signal rs2    : reg_t;
  signal ncyc   : natural := 0;
begin
  ir <= PROGRAM(pc);
  halted <= stop;
  cycles <= ncyc;

  rf : entity work.regfile
    port map (clk => clk, we => we_reg, waddr => ir.rd, wdata => wdata, raddr1 => ir.rs1,
              raddr2 => rs2, rdata1 => r1, rdata2 => r2);

  u_alu : entity work.alu port map (op => ir.op, a => r1, b => r2, imm => ir.imm, y => y);

  u_lsu : entity work.lsu
    generic map (WORDS => 64)
    port map (clk => clk, addr => y, wdata => r2, we => we_mem, rdata => mdata, fault => fault,
              image => dmem);

  rs2 <= ir.rd when ir.op = OP_SW else ir.rs2;

  with ir.op select wdata <=
    mdata when OP_LW,
    y when others;

  we_reg <= '1' when not stop and ir.op /= OP_SW and ir.op /= OP_BEQ and ir.op /= OP_BNE
                     and ir.op /= OP_BLT and ir.op /= OP_JMP and ir.op /= OP_HALT and ir.op /= OP_NOP
            else '0';
  we_mem <= '1' when not stop and ir.op = OP_SW else '0';

  sequencer : process (clk)
    variable taken : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc   <= PROGRAM'low;
        stop <= false;
        ncyc <= 0;
      elsif not stop then
        ncyc <= ncyc + 1;
        if trace_en then
          report "pc " & integer'image(pc) & ": " & image(ir);
        end if;
        case ir.op is
          when OP_BEQ => taken := r1 = r2;
          when OP_BNE => taken := r1 /= r2;
          when OP_BLT => taken := r1 < r2;
          when OP_JMP => taken := true;
          when others => taken := false;
        end case;
        assert not ((ir.op = OP_LW or ir.op = OP_SW) and fault = '1')
          report "memory fault at pc " & integer'image(pc) & " address " & to_string(y)
          severity error;
        if ir.op = OP_HALT then
          stop <= true;
        elsif taken then
          pc <= ir.imm;
        else
          pc <= pc + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity tb is
end entity;

architecture test of tb is
  -- r1 = base, r2 = count, sum into r3, then a bubble sort of the table, then a xor checksum at 20.
  constant PROG : program_t := (
    0  => li(1, 0),
    1  => li(2, 8),
    2  => li(3, 0),
    3  => li(4, 0),                    -- i
    4  => rr(OP_ADD, 5, 1, 4),          -- loop: r5 = base + i
    5  => ri(OP_LW, 6, 5, 0),
    6  => rr(OP_ADD, 3, 3, 6),
    7  => ri(OP_ADDI, 4, 4, 1),
    8  => br(OP_BNE, 4, 2, 4),
    9  => ri(OP_SW, 3, 0, 16),          -- mem[16] = sum
    10 => li(7, 1),                     -- outer: swapped flag in r7
    11 => br(OP_BEQ, 7, 0, 24),
    12 => li(7, 0),
    13 => li(4, 0),
    14 => ri(OP_ADDI, 5, 2, -1),        -- r5 = count - 1
    15 => br(OP_BEQ, 4, 5, 11),         -- inner done
    16 => ri(OP_LW, 3, 4, 0),
    17 => ri(OP_LW, 6, 4, 1),
    18 => br(OP_BLT, 3, 6, 22),         -- in order (strictly smaller first)
    19 => ri(OP_SW, 6, 4, 0),
    20 => ri(OP_SW, 3, 4, 1),
    21 => li(7, 1),
    22 => ri(OP_ADDI, 4, 4, 1),
    23 => br(OP_JMP, 0, 0, 14),
    24 => li(4, 0),                     -- checksum
    25 => li(3, 0),
    26 => ri(OP_LW, 6, 4, 0),
    27 => rr(OP_XOR, 3, 3, 6),
    28 => li(5, 1),
    29 => rr(OP_SLL, 3, 3, 5),
    30 => ri(OP_ADDI, 4, 4, 1),
    31 => br(OP_BNE, 4, 2, 26),
    32 => ri(OP_SW, 3, 0, 17),
    33 => ri(OP_LW, 6, 0, 70),          -- out of range on purpose
    34 => rr(OP_HALT, 0, 0, 0));

  signal clk    : std_logic := '0';
  signal rst    : std_logic := '1';
  signal halted : boolean;
  signal cycles : natural;
  signal mem    : data_mem_t;

  type expect_t is record
    addr  : natural;
    value : integer;
  end record;
  type expects_t is array (positive range <>) of expect_t;
  constant EXPECTS : expects_t := ((0, -9), (1, -3), (2, 0), (3, 1), (4, 5), (5, 7), (6, 12),
                                   (7, 30), (16, 43), (17, 999));
begin
  clk <= not clk after 5 ns when not halted;

  core : entity work.cpu
    generic map (PROGRAM => PROG)
    port map (clk => clk, rst => rst, halted => halted, cycles => cycles, trace_en => false,
              dmem => mem);

  check : process
    variable errors : natural := 0;
  begin
    wait for 12 ns;
    rst <= '0';
    wait until halted for 50 us;
    assert halted report "cpu did not halt" severity failure;
    report "halted after " & integer'image(cycles) & " cycles at " & time'image(now);
    for i in EXPECTS'range loop
      if to_integer(mem(EXPECTS(i).addr)) /= EXPECTS(i).value then
        report "mem(" & integer'image(EXPECTS(i).addr) & ") = " & integer'image(to_integer(mem(EXPECTS(i).addr)))
          & " (x" & to_hstring(mem(EXPECTS(i).addr)) & "), expected " & integer'image(EXPECTS(i).value)
          severity error;
        errors := errors + 1;
      end if;
    end loop;
    assert errors = 0 report integer'image(errors) & " memory words wrong" severity failure;
    report "not reached";
    wait;
  end process;
end architecture;
