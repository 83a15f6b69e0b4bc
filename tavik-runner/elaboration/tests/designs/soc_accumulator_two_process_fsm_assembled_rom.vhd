library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package acc_pkg is
  type opcode_t is (NOP, LDA, LDI, STA, ADD, SUB, ANDA, ORA, JMP, JZ, JNZ, OUTA, INA, HLT);
  type state_t is (FETCH, DECODE, EXECUTE, MEMORY, WRITEBACK, HALT);
  subtype byte is std_logic_vector(7 downto 0);

  type instr_t is record
    op  : opcode_t;
    arg : unsigned(7 downto 0);
  end record;
  type program_t is array (natural range <>) of instr_t;
  type source_t is array (natural range <>) of string(1 to 8);

  type bus_req_t is record
    addr : unsigned(7 downto 0);
    data : byte;
    we   : std_logic;
    en   : std_logic;
  end record;
  constant BUS_IDLE : bus_req_t := (addr => (others => '0'), data => (others => '0'), we => '0', en => '0');
  type rdata_array_t is array (natural range <>) of byte;

  function assemble(src : source_t) return program_t;
  function alu(op : opcode_t; acc : byte; operand : byte) return byte;
  function trim(s : string) return string;
end package;

package body acc_pkg is
  function trim(s : string) return string is
    variable last : natural := s'low - 1;
  begin
    for i in s'range loop
      if s(i) /= ' ' then
        last := i;
      end if;
    end loop;
    return s(s'low to last);
  end function;

  -- each line: mnemonic, blank, decimal argument ("ADD  20 ")
  function assemble(src : source_t) return program_t is
    variable prog  : program_t(src'range);
    variable space : natural;
  begin
    for i in src'range loop
      space := 0;
      for c in src(i)'range loop
        if src(i)(c) = ' ' then
          space := c;
          exit;
        end if;
      end loop;
      assert space > 1 report "no mnemonic in line " & integer'image(i) severity failure;
      prog(i).op := opcode_t'value(src(i)(1 to space - 1));
      if trim(src(i)(space to src(i)'high)) = "" then
        prog(i).arg := (others => '0');
      else
        prog(i).arg := to_unsigned(integer'value(src(i)(space to src(i)'high)), 8);
      end if;
    end loop;
    return prog;
  end function;

  function alu(op : opcode_t; acc : byte; operand : byte) return byte is
  begin
    case op is
      when ADD  => return std_logic_vector(unsigned(acc) + unsigned(operand));
      when SUB  => return std_logic_vector(unsigned(acc) - unsigned(operand));
      when ANDA => return acc and operand;
      when ORA  => return acc or operand;
      when others => return operand;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.acc_pkg.all;

entity acc_cpu is
  generic (PROGRAM : program_t; TRACE : boolean := true);
  port (clk, rst : in std_logic; req : out bus_req_t; rdata : in byte; halted : out boolean; acc_out : out byte);
end entity;

architecture rtl of acc_cpu is
  signal state, next_state : state_t;
  signal pc, next_pc       : natural range 0 to PROGRAM'length - 1;
  signal ir                : instr_t;
  signal acc, next_acc     : byte;
  alias op  : opcode_t is ir.op;
  alias arg : unsigned(7 downto 0) is ir.arg;
begin
  halted  <= state = HALT;
  acc_out <= acc;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= FETCH;
        pc    <= 0;
        acc   <= (others => '0');
      else
        state <= next_state;
        pc    <= next_pc;
        acc   <= next_acc;
        if state = FETCH then
          ir <= PROGRAM(pc);
          if TRACE then
            report "pc " & integer'image(pc) & ": " & opcode_t'image(PROGRAM(pc).op) & " "
              & to_string(to_integer(PROGRAM(pc).arg)) & " acc=" & to_hstring(acc);
          end if;
        end if;
      end if;
    end if;
  end process;

  comb : process (all)
  begin
    next_state <= state;
    next_pc    <= pc;
    next_acc   <= acc;
    req        <= BUS_IDLE;
    case state is
      when FETCH =>
        next_pc    <= (pc + 1) mod PROGRAM'length;
        next_state <= DECODE;
      when DECODE =>
        next_state <= EXECUTE;
      when EXECUTE =>
        next_state <= FETCH;
        case op is
          when LDI => next_acc <= std_logic_vector(arg);
          when LDA | ADD | SUB | ANDA | ORA | INA =>
            req <= (addr => arg, data => (others => '0'), we => '0', en => '1');
            next_state <= MEMORY;
          when STA | OUTA =>
            req <= (addr => arg, data => acc, we => '1', en => '1');
          when JMP => next_pc <= to_integer(arg);
          when JZ  => if unsigned(acc) = 0 then next_pc <= to_integer(arg); end if;
          when JNZ => if unsigned(acc) /= 0 then next_pc <= to_integer(arg); end if;
          when HLT => next_state <= HALT;
          when NOP => null;
        end case;
      when MEMORY =>
        req        <= (addr => arg, data => (others => '0'), we => '0', en => '1');
        next_state <= WRITEBACK;
      when WRITEBACK =>
        req        <= (addr => arg, data => (others => '0'), we => '0', en => '1');
        next_acc   <= alu(op, acc, rdata);
        next_state <= FETCH;
      when HALT =>
        null;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.acc_pkg.all;

-- two kinds of slave on one bus: RAM below 0xF0, registers from 0xF0
entity acc_slave is
  generic (BASE : natural; SIZE : positive; IS_RAM : boolean);
  port (clk : in std_logic; req : in bus_req_t; rdata : out byte; hit : out std_logic; regs_out : out rdata_array_t(0 to SIZE - 1));
end entity;

architecture rtl of acc_slave is
  signal mem : rdata_array_t(0 to SIZE - 1) := (others => x"00");
  signal sel : boolean;
begin
  sel      <= req.en = '1' and to_integer(req.addr) >= BASE and to_integer(req.addr) < BASE + SIZE;
  hit      <= '1' when sel else '0';
  rdata    <= mem(to_integer(req.addr) - BASE) when req.en = '1' and to_integer(req.addr) >= BASE
              and to_integer(req.addr) < BASE + SIZE else x"00";
  regs_out <= mem;
  process (clk)
  begin
    if rising_edge(clk) and sel and req.we = '1' then
      mem(to_integer(req.addr) - BASE) <= req.data;
      if not IS_RAM then
        report "register " & integer'image(to_integer(req.addr) - BASE) & " <= " & to_hstring(req.data);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.acc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  -- multiply 7 by 6 by repeated addition, keep the counter in RAM 21, the product in RAM 20
  constant SRC : source_t := (
    "LDI 7   ", "STA 22  ", "LDI 1   ", "STA 23  ", "STA 24  ",
    "LDI 0   ", "STA 20  ", "LDI 6   ", "STA 21  ",
    "LDA 20  ", "ADD 22  ", "STA 20  ", "LDA 21  ",
    "SUB 23  ", "STA 21  ", "JNZ 9   ", "LDA 20  ",
    "OUTA 240", "ORA 24  ", "OUTA 241", "INA 240 ", "HLT     ");
  constant PROG : program_t := assemble(SRC);

  type slave_cfg_t is record
    base, size : natural;
    is_ram     : boolean;
  end record;
  type slave_cfgs_t is array (natural range <>) of slave_cfg_t;
  constant SLAVES : slave_cfgs_t := ((0, 32, true), (240, 4, false));

  signal clk    : std_logic := '0';
  signal rst    : std_logic := '1';
  signal req    : bus_req_t;
  signal rdata  : byte;
  signal halted : boolean;
  signal acc    : byte;
  signal rd_all : rdata_array_t(SLAVES'range);
  signal hits   : std_logic_vector(SLAVES'range);
  signal ram    : rdata_array_t(0 to 31);
  signal gpio   : rdata_array_t(0 to 3);
  signal running : boolean := true;

  procedure check(name : string; got, want : byte) is
  begin
    assert got = want report name & " = " & to_hstring(got) & ", expected " & to_hstring(want) severity error;
  end procedure;
begin
  clk <= not clk after 5 ns when running;

  cpu : entity work.acc_cpu
    generic map (PROGRAM => PROG, TRACE => true)
    port map (clk, rst, req, rdata, halted, acc);

  gen_slaves : for i in SLAVES'range generate
    gram : if SLAVES(i).is_ram generate
      s : entity work.acc_slave
        generic map (SLAVES(i).base, SLAVES(i).size, true)
        port map (clk, req, rd_all(i), hits(i), ram);
    else generate
      s : entity work.acc_slave
        generic map (SLAVES(i).base, SLAVES(i).size, false)
        port map (clk, req, rd_all(i), hits(i), gpio);
    end generate;
  end generate;

  rdata <= rd_all(0) or rd_all(1);

  bus_check : process (clk)
  begin
    if rising_edge(clk) and req.en = '1' then
      assert hits /= "00" report "bus access to unmapped address " & to_hstring(req.addr) severity error;
    end if;
  end process;

  stim : process
  begin
    for i in PROG'range loop
      report integer'image(i) & ": " & opcode_t'image(PROG(i).op) & " " & integer'image(to_integer(PROG(i).arg));
    end loop;
    wait for 22 ns;
    rst <= '0';
    wait until halted for 5 us;
    assert halted report "no halt" severity failure;
    check("acc", acc, x"2A");
    check("product", ram(20), x"2A");
    check("counter", ram(21), x"00");
    check("gpio0", gpio(0), x"2A");
    check("gpio1", gpio(1), x"2B");
    report "done at " & time'image(now);
    running <= false;
    wait for 20 ns;
    std.env.finish;
  end process;
end architecture;
