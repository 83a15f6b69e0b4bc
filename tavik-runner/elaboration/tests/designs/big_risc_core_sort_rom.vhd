-- A multi-cycle 32-bit RISC core (register file, ALU, decoder, instruction ROM, data RAM) running a
-- program that fills memory with xorshift values, bubble-sorts them and writes a weighted checksum.
-- N sets the number of sorted words (the run grows as N squared).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package risc_pkg is
  subtype word is std_logic_vector(31 downto 0);
  type word_array is array (natural range <>) of word;
  subtype reg_index is unsigned(3 downto 0);

  -- Opcodes: bit 4 selects the immediate operand of an ALU function.
  constant OP_ADD  : natural := 0;
  constant OP_SUB  : natural := 1;
  constant OP_AND  : natural := 2;
  constant OP_OR   : natural := 3;
  constant OP_XOR  : natural := 4;
  constant OP_SLL  : natural := 5;
  constant OP_SRL  : natural := 6;
  constant OP_SLT  : natural := 7;
  constant OP_MUL  : natural := 8;
  constant OP_IMM  : natural := 16;
  constant OP_LW   : natural := 32;
  constant OP_SW   : natural := 33;
  constant OP_BEQ  : natural := 40;
  constant OP_BNE  : natural := 41;
  constant OP_BLT  : natural := 42;
  constant OP_JMP  : natural := 43;
  constant OP_HALT : natural := 63;

  type alu_fn is (fn_add, fn_sub, fn_and, fn_or, fn_xor, fn_sll, fn_srl, fn_slt, fn_mul);
  type control is record
    fn        : alu_fn;
    use_imm   : boolean;
    reg_write : boolean;
    mem_read  : boolean;
    mem_write : boolean;
    branch    : boolean;
    branch_ne : boolean;
    branch_lt : boolean;
    jump      : boolean;
    halt      : boolean;
    illegal   : boolean;
  end record;

  function encode(op, rd, ra, rb : natural; imm : integer) return word;
  function r3(op, rd, ra, rb : natural) return word;
  function ri(op, rd, ra : natural; imm : integer) return word;
  function xorshift(x : unsigned(31 downto 0)) return unsigned;
end package risc_pkg;

package body risc_pkg is
  function encode(op, rd, ra, rb : natural; imm : integer) return word is
  begin
    return std_logic_vector(to_unsigned(op, 6)) & std_logic_vector(to_unsigned(rd, 4))
      & std_logic_vector(to_unsigned(ra, 4)) & std_logic_vector(to_unsigned(rb, 4))
      & std_logic_vector(to_signed(imm, 14));
  end function;

  function r3(op, rd, ra, rb : natural) return word is
  begin
    return encode(op, rd, ra, rb, 0);
  end function;

  function ri(op, rd, ra : natural; imm : integer) return word is
  begin
    return encode(op, rd, ra, 0, imm);
  end function;

  function xorshift(x : unsigned(31 downto 0)) return unsigned is
    variable v : unsigned(31 downto 0) := x;
  begin
    v := v xor shift_left(v, 13);
    v := v xor shift_right(v, 17);
    v := v xor shift_left(v, 5);
    return v;
  end function;
end package body risc_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity decoder is
  port (instr : in word; ctl : out control);
end entity decoder;

architecture rtl of decoder is
begin
  process (instr) is
    variable op : natural;
    variable c  : control;
  begin
    op := to_integer(unsigned(instr(31 downto 26)));
    c := (fn => fn_add, use_imm => false, reg_write => false, mem_read => false, mem_write => false,
          branch => false, branch_ne => false, branch_lt => false, jump => false, halt => false,
          illegal => false);
    if op < 32 and op mod 16 <= OP_MUL then
      c.fn := alu_fn'val(op mod 16);
      c.use_imm := op >= OP_IMM;
      c.reg_write := true;
    else
      case op is
        when OP_LW => c.use_imm := true; c.mem_read := true; c.reg_write := true;
        when OP_SW => c.use_imm := true; c.mem_write := true;
        when OP_BEQ => c.branch := true; c.fn := fn_sub;
        when OP_BNE => c.branch := true; c.branch_ne := true; c.fn := fn_sub;
        when OP_BLT => c.branch := true; c.branch_lt := true; c.fn := fn_slt;
        when OP_JMP => c.jump := true;
        when OP_HALT => c.halt := true;
        when others => c.illegal := true;
      end case;
    end if;
    ctl <= c;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity alu is
  port (fn : in alu_fn; a, b : in word; y : out word; zero : out std_logic);
end entity alu;

architecture rtl of alu is
begin
  process (fn, a, b) is
    variable r : unsigned(31 downto 0);
    variable p : unsigned(63 downto 0);
  begin
    case fn is
      when fn_add => r := unsigned(a) + unsigned(b);
      when fn_sub => r := unsigned(a) - unsigned(b);
      when fn_and => r := unsigned(a and b);
      when fn_or => r := unsigned(a or b);
      when fn_xor => r := unsigned(a xor b);
      when fn_sll => r := shift_left(unsigned(a), to_integer(unsigned(b(4 downto 0))));
      when fn_srl => r := shift_right(unsigned(a), to_integer(unsigned(b(4 downto 0))));
      when fn_slt =>
        if signed(a) < signed(b) then
          r := to_unsigned(1, 32);
        else
          r := (others => '0');
        end if;
      when fn_mul =>
        p := unsigned(a) * unsigned(b);
        r := p(31 downto 0);
    end case;
    y <= std_logic_vector(r);
    if std_logic_vector(r) = x"00000000" then
      zero <= '1';
    else
      zero <= '0';
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity regfile is
  port (
    clk    : in std_logic;
    ra, rb : in reg_index;
    qa, qb : out word;
    we     : in std_logic;
    rd     : in reg_index;
    d      : in word);
end entity regfile;

architecture rtl of regfile is
  signal regs : word_array(0 to 15) := (others => (others => '0'));
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if we = '1' and rd /= 0 then
        regs(to_integer(rd)) <= d;
      end if;
    end if;
  end process;
  qa <= regs(to_integer(ra));
  qb <= regs(to_integer(rb));
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity ram is
  generic (DEPTH : positive);
  port (
    clk        : in std_logic;
    addr       : in unsigned(15 downto 0);
    en, we     : in std_logic;
    d          : in word;
    q          : out word;
    peek_addr  : in natural;
    peek_value : out word);
end entity ram;

architecture rtl of ram is
  signal mem : word_array(0 to DEPTH - 1) := (others => (others => '0'));
begin
  process (clk) is
  begin
    if rising_edge(clk) and en = '1' then
      assert to_integer(addr) < DEPTH report "address out of range: " & to_hstring(addr) severity failure;
      if we = '1' then
        mem(to_integer(addr)) <= d;
      end if;
      q <= mem(to_integer(addr));
    end if;
  end process;
  peek_value <= mem(peek_addr) when peek_addr < DEPTH else (others => 'X');
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity cpu is
  generic (PROGRAM : word_array; DEPTH : positive);
  port (
    clk, rst     : in std_logic;
    halted       : out boolean;
    instructions : out natural;
    peek_addr    : in natural;
    peek_value   : out word);
end entity cpu;

architecture rtl of cpu is
  type state_t is (s_fetch, s_decode, s_execute, s_memory, s_writeback, s_halt);
  signal state              : state_t := s_fetch;
  signal pc                 : unsigned(15 downto 0) := (others => '0');
  signal ir                 : word := (others => '0');
  signal ctl                : control;
  signal a, b, alu_b, alu_y : word;
  signal zero               : std_logic;
  signal result             : word;
  signal rf_we, mem_we      : std_logic := '0';
  signal mem_en             : std_logic := '0';
  signal mem_addr           : unsigned(15 downto 0);
  signal mem_q              : word;
  signal imm                : word;
  signal count              : natural := 0;
begin
  dec : entity work.decoder port map (instr => ir, ctl => ctl);
  imm <= std_logic_vector(resize(signed(ir(13 downto 0)), 32));
  alu_b <= imm when ctl.use_imm else b;
  ex : entity work.alu port map (fn => ctl.fn, a => a, b => alu_b, y => alu_y, zero => zero);
  rf : entity work.regfile
    port map (clk => clk, ra => unsigned(ir(21 downto 18)), rb => unsigned(ir(17 downto 14)),
              qa => a, qb => b, we => rf_we, rd => unsigned(ir(25 downto 22)), d => result);
  mem_addr <= unsigned(alu_y(15 downto 0));
  dm : entity work.ram generic map (DEPTH => DEPTH)
    port map (clk => clk, addr => mem_addr, en => mem_en, we => mem_we, d => b, q => mem_q,
              peek_addr => peek_addr, peek_value => peek_value);
  halted <= state = s_halt;
  instructions <= count;

  process (clk) is
    variable taken : boolean;
  begin
    if rising_edge(clk) then
      rf_we <= '0';
      mem_en <= '0';
      mem_we <= '0';
      if rst = '1' then
        state <= s_fetch;
        pc <= (others => '0');
        count <= 0;
      else
        case state is
          when s_fetch =>
            assert to_integer(pc) <= PROGRAM'high report "pc out of the program" severity failure;
            ir <= PROGRAM(to_integer(pc));
            pc <= pc + 1;
            count <= count + 1;
            state <= s_decode;
          when s_decode =>
            assert not ctl.illegal report "illegal instruction " & to_hstring(ir) severity failure;
            if ctl.halt then
              state <= s_halt;
            else
              state <= s_execute;
            end if;
          when s_execute =>
            if ctl.branch then
              if ctl.branch_lt then
                taken := alu_y(0) = '1';
              elsif ctl.branch_ne then
                taken := zero = '0';
              else
                taken := zero = '1';
              end if;
              if taken then
                pc <= unsigned(imm(15 downto 0));
              end if;
              state <= s_fetch;
            elsif ctl.jump then
              pc <= unsigned(imm(15 downto 0));
              state <= s_fetch;
            elsif ctl.mem_read or ctl.mem_write then
              mem_en <= '1';
              mem_we <= '1' when ctl.mem_write else '0';
              state <= s_memory;
            else
              result <= alu_y;
              rf_we <= '1';
              state <= s_fetch;
            end if;
          when s_memory =>
            state <= s_writeback when ctl.mem_read else s_fetch;
          when s_writeback =>
            result <= mem_q;
            rf_we <= '1';
            state <= s_fetch;
          when s_halt =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.risc_pkg.all;

entity tb is
  generic (N : positive := 12; SEED : positive := 1234);
end entity tb;

architecture sim of tb is
  -- The sort program; branch targets are absolute instruction addresses.
  function program return word_array is
  begin
    return (
      0 => ri(OP_IMM + OP_ADD, 1, 0, N),
      1 => ri(OP_IMM + OP_ADD, 2, 0, SEED),
      2 => ri(OP_IMM + OP_ADD, 3, 0, 0),
      3 => ri(OP_IMM + OP_SLL, 4, 2, 13),
      4 => r3(OP_XOR, 2, 2, 4),
      5 => ri(OP_IMM + OP_SRL, 4, 2, 17),
      6 => r3(OP_XOR, 2, 2, 4),
      7 => ri(OP_IMM + OP_SLL, 4, 2, 5),
      8 => r3(OP_XOR, 2, 2, 4),
      9 => ri(OP_IMM + OP_SRL, 5, 2, 16),
      10 => encode(OP_SW, 0, 3, 5, 0),
      11 => ri(OP_IMM + OP_ADD, 3, 3, 1),
      12 => encode(OP_BLT, 0, 3, 1, 3),
      13 => ri(OP_IMM + OP_ADD, 6, 1, -1),
      14 => encode(OP_BEQ, 0, 6, 0, 26),
      15 => ri(OP_IMM + OP_ADD, 3, 0, 0),
      16 => ri(OP_LW, 7, 3, 0),
      17 => ri(OP_LW, 8, 3, 1),
      18 => r3(OP_SLT, 9, 8, 7),
      19 => encode(OP_BEQ, 0, 9, 0, 22),
      20 => encode(OP_SW, 0, 3, 8, 0),
      21 => encode(OP_SW, 0, 3, 7, 1),
      22 => ri(OP_IMM + OP_ADD, 3, 3, 1),
      23 => encode(OP_BLT, 0, 3, 6, 16),
      24 => ri(OP_IMM + OP_ADD, 6, 6, -1),
      25 => encode(OP_BNE, 0, 6, 0, 15),
      26 => ri(OP_IMM + OP_ADD, 3, 0, 0),
      27 => ri(OP_IMM + OP_ADD, 10, 0, 0),
      28 => ri(OP_IMM + OP_ADD, 11, 0, 0),
      29 => ri(OP_IMM + OP_ADD, 12, 0, 0),
      30 => ri(OP_LW, 7, 3, 0),
      31 => r3(OP_SLT, 9, 7, 11),
      32 => r3(OP_ADD, 12, 12, 9),
      33 => ri(OP_IMM + OP_ADD, 11, 7, 0),
      34 => ri(OP_IMM + OP_ADD, 3, 3, 1),
      35 => r3(OP_MUL, 9, 7, 3),
      36 => r3(OP_ADD, 10, 10, 9),
      37 => encode(OP_BLT, 0, 3, 1, 30),
      38 => encode(OP_SW, 0, 1, 10, 0),
      39 => encode(OP_SW, 0, 1, 12, 1),
      40 => r3(OP_HALT, 0, 0, 0));
  end function;

  signal clk          : std_logic := '0';
  signal rst          : std_logic := '1';
  signal halted       : boolean;
  signal instructions : natural;
  signal running      : boolean := true;
  signal peek_addr    : natural := 0;
  signal peek_value   : word;
begin
  assert N >= 2 and N < 8000 report "N must lie in 2 to 7999" severity failure;
  clk <= not clk after 5 ns when running;
  core : entity work.cpu generic map (PROGRAM => program, DEPTH => N + 2)
    port map (clk => clk, rst => rst, halted => halted, instructions => instructions,
              peek_addr => peek_addr, peek_value => peek_value);

  check : process is
    type int_array is array (natural range <>) of natural;
    variable model  : int_array(0 to N - 1);
    variable x      : unsigned(31 downto 0) := to_unsigned(SEED, 32);
    variable t      : natural;
    variable sum    : unsigned(31 downto 0) := (others => '0');
    variable cycles : natural := 0;
    variable bad    : natural := 0;
    variable memory : word_array(0 to N + 1);
  begin
    for i in model'range loop
      x := xorshift(x);
      model(i) := to_integer(x(31 downto 16));
    end loop;
    for i in model'high downto 1 loop
      for j in 0 to i - 1 loop
        if model(j + 1) < model(j) then
          t := model(j);
          model(j) := model(j + 1);
          model(j + 1) := t;
        end if;
      end loop;
    end loop;
    for i in model'range loop
      sum := resize(sum + to_unsigned(model(i), 32) * to_unsigned(i + 1, 32), 32);
    end loop;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    while not halted loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
    end loop;
    for i in memory'range loop
      peek_addr <= i;
      wait for 1 ns;
      memory(i) := peek_value;
    end loop;
    for i in model'range loop
      if to_integer(unsigned(memory(i))) /= model(i) then
        bad := bad + 1;
      end if;
    end loop;
    assert bad = 0 report integer'image(bad) & " words out of place" severity error;
    assert unsigned(memory(N)) = sum
      report "checksum " & to_hstring(memory(N)) & ", expected " & to_hstring(sum) severity error;
    assert unsigned(memory(N + 1)) = 0 report "the program saw an unsorted pair" severity error;
    report "sorted " & integer'image(N) & " words: checksum " & to_hstring(memory(N)) & ", "
      & integer'image(instructions) & " instructions in " & integer'image(cycles) & " cycles";
    running <= false;
    wait;
  end process;
end architecture sim;
