library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cpu_pkg is
  type opcode_t is (OP_NOP, OP_LDI, OP_ADD, OP_SUB, OP_MOV, OP_JNZ, OP_DEC, OP_ST, OP_LD, OP_HALT, OP_XOR, OP_SHL);
  subtype reg_idx is natural range 0 to 7;
  type instr_t is record
    op : opcode_t;
    rd, rs : reg_idx;
    imm : integer range -128 to 127;
  end record;
  type program_t is array (natural range <>) of instr_t;
  type regs_t is array (reg_idx) of signed(15 downto 0);
  type cpu_state_t is (FETCH, EXECUTE, MEM_WAIT, MEMORY, HALTED);
  type dbg_t is record
    pc : natural;
    state : cpu_state_t;
    regs : regs_t;
    retired : natural;
  end record;
  function i(op : opcode_t; rd : reg_idx := 0; rs : reg_idx := 0; imm : integer := 0) return instr_t;
end package;
package body cpu_pkg is
  function i(op : opcode_t; rd : reg_idx := 0; rs : reg_idx := 0; imm : integer := 0) return instr_t is
  begin
    return (op => op, rd => rd, rs => rs, imm => imm);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;
entity data_ram is
  generic (DEPTH : positive := 32);
  port (clk : in std_logic; we : in std_logic; addr : in natural range 0 to DEPTH - 1; wdata : in signed(15 downto 0); rdata : out signed(15 downto 0));
end entity;
architecture rtl of data_ram is
  type mem_t is array (0 to DEPTH - 1) of signed(15 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  process (clk) begin
    if rising_edge(clk) then
      if we = '1' then mem(addr) <= wdata; end if;
      rdata <= mem(addr);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;
entity cpu is
  generic (PROG : program_t);
  port (clk, rst : in std_logic; dbg : out dbg_t;
        mem_we : out std_logic; mem_addr : out natural range 0 to 31; mem_wdata : out signed(15 downto 0); mem_rdata : in signed(15 downto 0));
end entity;
architecture rtl of cpu is
  signal pc : natural range PROG'range := PROG'low;
  signal state : cpu_state_t := FETCH;
  signal regs : regs_t := (others => (others => '0'));
  signal ir : instr_t := i(OP_NOP);
  signal retired : natural := 0;
  signal zero : boolean := true;
begin
  dbg <= (pc => pc, state => state, regs => regs, retired => retired);
  process (clk)
    variable r : signed(15 downto 0);
  begin
    if rising_edge(clk) then
      mem_we <= '0';
      if rst = '1' then
        pc <= PROG'low; state <= FETCH; regs <= (others => (others => '0')); retired <= 0;
      else
        case state is
          when FETCH =>
            ir <= PROG(pc);
            state <= EXECUTE;
          when EXECUTE =>
            state <= FETCH;
            retired <= retired + 1;
            if pc < PROG'high then pc <= pc + 1; end if;
            case ir.op is
              when OP_NOP => null;
              when OP_LDI => regs(ir.rd) <= to_signed(ir.imm, 16);
              when OP_ADD | OP_SUB | OP_XOR =>
                if ir.op = OP_ADD then r := regs(ir.rd) + regs(ir.rs);
                elsif ir.op = OP_SUB then r := regs(ir.rd) - regs(ir.rs);
                else r := regs(ir.rd) xor regs(ir.rs); end if;
                regs(ir.rd) <= r; zero <= r = 0;
              when OP_SHL => regs(ir.rd) <= shift_left(regs(ir.rd), ir.imm);
              when OP_MOV => regs(ir.rd) <= regs(ir.rs);
              when OP_DEC =>
                r := regs(ir.rd) - 1;
                regs(ir.rd) <= r; zero <= r = 0;
              when OP_JNZ =>
                if not zero then pc <= pc + ir.imm; end if;
              when OP_ST =>
                mem_we <= '1'; mem_addr <= to_integer(regs(ir.rs)) mod 32; mem_wdata <= regs(ir.rd);
              when OP_LD =>
                mem_addr <= to_integer(regs(ir.rs)) mod 32; state <= MEM_WAIT;
              when OP_HALT =>
                state <= HALTED; pc <= pc;
            end case;
          when MEM_WAIT =>
            state <= MEMORY;
          when MEMORY =>
            state <= FETCH;
            regs(ir.rd) <= mem_rdata;
          when HALTED => null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;
entity tb is end entity;
architecture sim of tb is
  -- fibonacci numbers into memory 0..19, then sum them back
  constant FIB : program_t := (
    i(OP_LDI, 0, imm => 0),      -- r0 = fib(n)
    i(OP_LDI, 1, imm => 1),      -- r1 = fib(n+1)
    i(OP_LDI, 2, imm => 20),     -- r2 = count
    i(OP_LDI, 3, imm => 0),      -- r3 = address
    i(OP_LDI, 5, imm => 1),      -- r5 = 1
    i(OP_ST, 0, 3),              -- loop: mem[r3] = r0
    i(OP_MOV, 4, 0),             -- r4 = r0
    i(OP_MOV, 0, 1),             -- r0 = r1
    i(OP_ADD, 1, 4),             -- r1 = r1 + r4
    i(OP_ADD, 3, 5),             -- r3++
    i(OP_DEC, 2),                -- r2--
    i(OP_JNZ, imm => -6),        -- back to loop at 5
    i(OP_LDI, 2, imm => 20),
    i(OP_LDI, 3, imm => 0),
    i(OP_LDI, 6, imm => 0),      -- r6 = sum
    i(OP_LD, 7, 3),              -- loop2: r7 = mem[r3]
    i(OP_ADD, 6, 7),
    i(OP_ADD, 3, 5),
    i(OP_DEC, 2),
    i(OP_JNZ, imm => -4),
    i(OP_MOV, 7, 6),
    i(OP_SHL, 7, imm => 2),
    i(OP_XOR, 7, 6),
    i(OP_HALT));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal dbg : dbg_t;
  signal we : std_logic;
  signal addr : natural range 0 to 31;
  signal wdata, rdata : signed(15 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  core : entity work.cpu generic map (PROG => FIB) port map (clk, rst, dbg, we, addr, wdata, rdata);
  ram : entity work.data_ram port map (clk => clk, we => we, addr => addr, wdata => wdata, rdata => rdata);
  process
    variable cycles : natural := 0;
    variable ref_sum : integer := 0;
    variable a, b, t : integer;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      exit when dbg.state = HALTED or cycles > 5000;
    end loop;
    a := 0; b := 1;
    for n in 0 to 19 loop ref_sum := ref_sum + a; t := a + b; a := b; b := t; end loop;
    report "halted after " & integer'image(cycles) & " cycles, retired " & integer'image(dbg.retired) & ", pc " & integer'image(dbg.pc)
      & ", sum r6 = " & integer'image(to_integer(dbg.regs(6))) & " (expected " & integer'image(ref_sum) & "), r7 = " & to_hstring(dbg.regs(7))
      & ", r1 = " & integer'image(to_integer(dbg.regs(1)));
    assert to_integer(dbg.regs(6)) = ref_sum report "wrong sum" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
