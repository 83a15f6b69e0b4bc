library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package cpu_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  subtype addr_t is unsigned(7 downto 0);

  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_XOR, ALU_SHL, ALU_SHR, ALU_PASS);
  type opcode_t is (OP_NOP, OP_LDI, OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SHL,
                    OP_SHR, OP_LD, OP_ST, OP_BEQ, OP_BNE, OP_JMP, OP_ADDI, OP_HALT);
  type state_t is (S_FETCH, S_DECODE, S_EXEC, S_MEM, S_WB, S_HALTED);

  type regfile_t is array (0 to 7) of word_t;
  type rom_t is array (0 to 63) of word_t;

  type alu_result_t is record
    value : word_t;
    zero  : std_logic;
    carry : std_logic;
  end record;

  function alu(op : alu_op_t; a, b : word_t) return alu_result_t;
  function to_alu_op(op : opcode_t) return alu_op_t;
  function enc(op : opcode_t; rd, rs, rt : natural) return word_t;
  function enci(op : opcode_t; rd : natural; imm : integer) return word_t;
  impure function load_rom(name : string) return rom_t;
  function hex(w : std_logic_vector) return string;

  constant GPIO_BASE : addr_t := x"F0";
end package;

package body cpu_pkg is
  function alu(op : alu_op_t; a, b : word_t) return alu_result_t is
    variable r   : alu_result_t;
    variable sum : unsigned(16 downto 0);
  begin
    r.carry := '0';
    case op is
      when ALU_ADD =>
        sum := resize(unsigned(a), 17) + resize(unsigned(b), 17);
        r.value := std_logic_vector(sum(15 downto 0));
        r.carry := sum(16);
      when ALU_SUB =>
        sum := resize(unsigned(a), 17) - resize(unsigned(b), 17);
        r.value := std_logic_vector(sum(15 downto 0));
        r.carry := sum(16);
      when ALU_AND  => r.value := a and b;
      when ALU_OR   => r.value := a or b;
      when ALU_XOR  => r.value := a xor b;
      when ALU_SHL  => r.value := std_logic_vector(shift_left(unsigned(a), to_integer(unsigned(b(3 downto 0)))));
      when ALU_SHR  => r.value := std_logic_vector(shift_right(signed(a), to_integer(unsigned(b(3 downto 0)))));
      when ALU_PASS => r.value := b;
    end case;
    r.zero := '1' when unsigned(r.value) = 0 else '0';
    return r;
  end function;

  function to_alu_op(op : opcode_t) return alu_op_t is
  begin
    case op is
      when OP_ADD | OP_ADDI => return ALU_ADD;
      when OP_SUB | OP_BEQ | OP_BNE => return ALU_SUB;
      when OP_AND => return ALU_AND;
      when OP_OR  => return ALU_OR;
      when OP_XOR => return ALU_XOR;
      when OP_SHL => return ALU_SHL;
      when OP_SHR => return ALU_SHR;
      when others => return ALU_PASS;
    end case;
  end function;

  -- op(15:12) rd(11:9) rs(8:6) rt(5:3); immediate forms use bits 8:0 (signed)
  function enc(op : opcode_t; rd, rs, rt : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(rd, 3))
           & std_logic_vector(to_unsigned(rs, 3)) & std_logic_vector(to_unsigned(rt, 3)) & "000";
  end function;

  function enci(op : opcode_t; rd : natural; imm : integer) return word_t is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(rd, 3))
           & std_logic_vector(to_signed(imm, 9));
  end function;

  impure function load_rom(name : string) return rom_t is
    file f       : text;
    variable st  : file_open_status;
    variable l   : line;
    variable rom : rom_t := (others => enc(OP_HALT, 0, 0, 0));
    variable i   : natural := 0;
    variable w   : std_logic_vector(15 downto 0);
    variable ok  : boolean;
  begin
    file_open(st, f, name, read_mode);
    assert st = open_ok report "cannot open " & name severity failure;
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'low) = '#';
      hread(l, w, ok);
      assert ok report "bad hex word on line of " & name severity failure;
      rom(i) := w;
      i := i + 1;
    end loop;
    file_close(f);
    report "loaded " & integer'image(i) & " words from " & name;
    return rom;
  end function;

  function hex(w : std_logic_vector) return string is
  begin
    return to_hstring(w);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.cpu_pkg.all;

-- writes the program image that the CPU's ROM reads at elaboration
package program_image is
  impure function write_image(name : string) return string;
  constant IMAGE_FILE : string;
end package;

package body program_image is
  type words_t is array (natural range <>) of word_t;
  constant WORDS : words_t := (
    x"120A", x"1400", x"1600", x"2488", x"E3FF", x"C23D",
    x"A405", x"9805", x"1AF0", x"A940", x"9D41", x"6FA0",
    x"1602", x"7718", x"9342", x"3498", x"8488", x"4000",
    x"D014", x"1063", x"5938", x"F000");

  impure function write_image(name : string) return string is
    file f     : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# sum 1..10, RAM and GPIO round trips"));
    writeline(f, l);
    writeline(f, l);
    for i in WORDS'range loop
      hwrite(l, WORDS(i));
      writeline(f, l);
    end loop;
    return name;
  end function;

  constant IMAGE_FILE : string := write_image("program.hex");
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity ram is
  generic (DEPTH : positive := 64);
  port (
    clk  : in  std_logic;
    sel  : in  std_logic;
    we   : in  std_logic;
    addr : in  addr_t;
    din  : in  word_t;
    dout : out word_t);
end entity;

architecture rtl of ram is
  type mem_t is array (0 to DEPTH - 1) of word_t;
  signal mem : mem_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if sel = '1' and we = '1' then
        mem(to_integer(addr) mod DEPTH) <= din;
      end if;
    end if;
  end process;
  dout <= mem(to_integer(addr) mod DEPTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

-- offset 0: output register, 1: input pins, 2: write count
entity gpio is
  port (
    clk, rst : in  std_logic;
    sel, we  : in  std_logic;
    offset   : in  unsigned(1 downto 0);
    din      : in  word_t;
    dout     : out word_t;
    pins_in  : in  std_logic_vector(15 downto 0);
    pins_out : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of gpio is
  signal out_reg : word_t := (others => '0');
  signal writes  : unsigned(15 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        out_reg <= (others => '0');
        writes  <= (others => '0');
      elsif sel = '1' and we = '1' and offset = 0 then
        out_reg <= din;
        writes  <= writes + 1;
      end if;
    end if;
  end process;
  pins_out <= out_reg;
  with offset select dout <=
    out_reg                    when "00",
    pins_in                    when "01",
    std_logic_vector(writes)   when "10",
    (others => '0')            when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  generic (ROM_FILE : string := "program.hex");
  port (
    clk, rst  : in  std_logic;
    bus_addr  : out addr_t;
    bus_wdata : out word_t;
    bus_rdata : in  word_t;
    bus_we    : out std_logic;
    bus_req   : out std_logic;
    halted    : out std_logic;
    pc_out    : out unsigned(7 downto 0);
    regs_out  : out regfile_t);
end entity;

architecture rtl of cpu is
  constant ROM : rom_t := load_rom(ROM_FILE);
  signal state : state_t := S_FETCH;
  signal pc    : unsigned(7 downto 0) := (others => '0');
  signal ir    : word_t := (others => '0');
  signal regs  : regfile_t := (others => (others => '0'));
  signal op    : opcode_t := OP_NOP;
  signal rd, rs, rt : natural range 0 to 7 := 0;
  signal imm   : signed(8 downto 0) := (others => '0');
  signal res   : alu_result_t;
begin
  regs_out <= regs;
  pc_out   <= pc;
  halted   <= '1' when state = S_HALTED else '0';

  process (clk)
    variable b : word_t;
  begin
    if rising_edge(clk) then
      bus_req <= '0';
      bus_we  <= '0';
      if rst = '1' then
        state <= S_FETCH;
        pc    <= (others => '0');
        regs  <= (others => (others => '0'));
      else
        case state is
          when S_FETCH =>
            ir    <= ROM(to_integer(pc) mod ROM'length);
            pc    <= pc + 1;
            state <= S_DECODE;
          when S_DECODE =>
            op  <= opcode_t'val(to_integer(unsigned(ir(15 downto 12))));
            rd  <= to_integer(unsigned(ir(11 downto 9)));
            rs  <= to_integer(unsigned(ir(8 downto 6)));
            rt  <= to_integer(unsigned(ir(5 downto 3)));
            imm <= signed(ir(8 downto 0));
            state <= S_EXEC;
          when S_EXEC =>
            case op is
              when OP_LDI | OP_ADDI => b := std_logic_vector(resize(imm, 16));
              when OP_BEQ | OP_BNE  => b := regs(rs);
              when others           => b := regs(rt);
            end case;
            if op = OP_BEQ or op = OP_BNE then
              res <= alu(to_alu_op(op), regs(rd), b);
            elsif op = OP_ADDI then
              res <= alu(to_alu_op(op), regs(rd), b);
            else
              res <= alu(to_alu_op(op), regs(rs), b);
            end if;
            case op is
              when OP_HALT => state <= S_HALTED;
              when OP_NOP  => state <= S_FETCH;
              when OP_JMP  =>
                pc    <= unsigned(ir(7 downto 0));
                state <= S_FETCH;
              when OP_LD | OP_ST =>
                bus_addr  <= unsigned(regs(rs)(7 downto 0)) + unsigned(ir(5 downto 0));
                bus_wdata <= regs(rd);
                bus_req   <= '1';
                if op = OP_ST then
                  bus_we <= '1';
                end if;
                state <= S_MEM;
              when others => state <= S_WB;
            end case;
          when S_MEM =>
            if op = OP_LD then
              regs(rd) <= bus_rdata;
            end if;
            state <= S_FETCH;
          when S_WB =>
            case op is
              when OP_BEQ =>
                if res.zero = '1' then
                  pc <= unsigned(signed(pc) + resize(imm(5 downto 0), 8));
                end if;
              when OP_BNE =>
                if res.zero = '0' then
                  pc <= unsigned(signed(pc) + resize(imm(5 downto 0), 8));
                end if;
              when others =>
                regs(rd) <= res.value;
            end case;
            state <= S_FETCH;
          when S_HALTED =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity soc is
  generic (ROM_FILE : string := "program.hex");
  port (
    clk, rst : in  std_logic;
    pins_in  : in  std_logic_vector(15 downto 0);
    pins_out : out std_logic_vector(15 downto 0);
    halted   : out std_logic;
    regs     : out regfile_t);
end entity;

architecture rtl of soc is
  signal addr             : addr_t;
  signal wdata, rdata     : word_t;
  signal ram_rdata        : word_t;
  signal gpio_rdata       : word_t;
  signal we, req          : std_logic;
  signal ram_sel, gpio_sel: std_logic;
  signal pc               : unsigned(7 downto 0);
begin
  u_cpu : entity work.cpu
    generic map (ROM_FILE => ROM_FILE)
    port map (clk => clk, rst => rst, bus_addr => addr, bus_wdata => wdata, bus_rdata => rdata,
              bus_we => we, bus_req => req, halted => halted, pc_out => pc, regs_out => regs);

  -- address decoder: F0..F3 GPIO, everything else RAM
  gpio_sel <= req when addr(7 downto 2) = GPIO_BASE(7 downto 2) else '0';
  ram_sel  <= req and not gpio_sel;
  rdata    <= gpio_rdata when addr(7 downto 2) = GPIO_BASE(7 downto 2) else ram_rdata;

  u_ram : entity work.ram
    generic map (DEPTH => 64)
    port map (clk => clk, sel => ram_sel, we => we, addr => addr, din => wdata, dout => ram_rdata);

  u_gpio : entity work.gpio
    port map (clk => clk, rst => rst, sel => gpio_sel, we => we, offset => addr(1 downto 0),
              din => wdata, dout => gpio_rdata, pins_in => pins_in, pins_out => pins_out);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;
use work.program_image.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal halted   : std_logic;
  signal pins_in  : std_logic_vector(15 downto 0) := x"A5C3";
  signal pins_out : std_logic_vector(15 downto 0);
  signal regs     : regfile_t;
  type histogram_t is array (state_t) of natural;
begin
  clk <= not clk after 5 ns;

  dut : entity work.soc
    generic map (ROM_FILE => IMAGE_FILE)
    port map (clk => clk, rst => rst, pins_in => pins_in, pins_out => pins_out, halted => halted, regs => regs);

  states : process (clk)
    alias state is <<signal .tb.dut.u_cpu.state : state_t>>;
    variable h : histogram_t := (others => 0);
  begin
    if rising_edge(clk) and rst = '0' then
      h(state) := h(state) + 1;
      if state = S_HALTED then
        for s in state_t loop
          report state_t'image(s) & ": " & integer'image(h(s));
        end loop;
      end if;
    end if;
  end process;

  stim : process
    alias cpu_regs is <<signal .tb.dut.u_cpu.regs : regfile_t>>;
    alias cpu_pc   is <<signal .tb.dut.u_cpu.pc : unsigned(7 downto 0)>>;
  begin
    <<signal .tb.dut.u_gpio.pins_in : std_logic_vector(15 downto 0)>> <= force x"1234";
    wait for 25 ns;
    rst <= '0';
    wait until cpu_pc = 10;
    report "loop done: r2 = " & to_hstring(cpu_regs(2)) & " at " & time'image(now);
    wait until cpu_pc = 12;
    <<signal .tb.dut.u_gpio.pins_in : std_logic_vector(15 downto 0)>> <= release;
    wait until halted = '1' for 3 us;
    assert halted = '1' report "no halt" severity failure;
    report "r6 = " & to_hstring(cpu_regs(6)) & " r7 = " & to_hstring(regs(7)) & " pins_out " & to_hstring(pins_out);
    assert cpu_regs(6) = x"1234" report "forced input not seen" severity error;
    assert cpu_regs = regs report "external name and port differ" severity error;
    wait for 20 ns;
    std.env.finish;
  end process;
end architecture;
