-- Accumulator/register CPU: fetch, decode and execute states, opcodes as
-- an enumeration decoded with a case, a register file as an array of
-- unsigned and a program ROM initialised by a function that assembles it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  type opcode_t is (op_ldi, op_add, op_sub, op_mov, op_jnz, op_dec, op_out, op_halt);
  type instr_t is record
    op  : opcode_t;
    rd  : natural range 0 to 3;
    rs  : natural range 0 to 3;
    imm : unsigned(7 downto 0);
  end record;
  type program_t is array (0 to 15) of std_logic_vector(15 downto 0);
  function encode (i : instr_t) return std_logic_vector;
  function decode (w : std_logic_vector(15 downto 0)) return instr_t;
  function assemble return program_t;
end package;

package body cpu_pkg is
  function encode (i : instr_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(i.op), 4)) & std_logic_vector(to_unsigned(i.rd, 2))
      & std_logic_vector(to_unsigned(i.rs, 2)) & std_logic_vector(i.imm);
  end function;

  function decode (w : std_logic_vector(15 downto 0)) return instr_t is
  begin
    return (op => opcode_t'val(to_integer(unsigned(w(15 downto 12)))),
            rd => to_integer(unsigned(w(11 downto 10))),
            rs => to_integer(unsigned(w(9 downto 8))),
            imm => unsigned(w(7 downto 0)));
  end function;

  function assemble return program_t is
    variable p : program_t := (others => encode((op_halt, 0, 0, x"00")));
  begin
    -- r0 := 5; r1 := 0; r2 := 3; loop: r1 += r2; r0--; jnz r0 loop; out r1; halt
    p(0) := encode((op_ldi, 0, 0, x"05"));
    p(1) := encode((op_ldi, 1, 0, x"00"));
    p(2) := encode((op_ldi, 2, 0, x"03"));
    p(3) := encode((op_add, 1, 2, x"00"));
    p(4) := encode((op_dec, 0, 0, x"00"));
    p(5) := encode((op_jnz, 0, 0, x"03"));
    p(6) := encode((op_out, 1, 0, x"00"));
    p(7) := encode((op_mov, 3, 1, x"00"));
    p(8) := encode((op_sub, 3, 2, x"00"));
    p(9) := encode((op_out, 3, 0, x"00"));
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  port (
    clk, rst : in std_logic;
    out_port : out unsigned(7 downto 0);
    out_strobe : out std_logic;
    halted : out std_logic
  );
end entity;

architecture rtl of cpu is
  constant ROM : program_t := assemble;
  type state_t is (fetch, decode_s, execute, stopped);
  type regfile_t is array (0 to 3) of unsigned(7 downto 0);
  signal state : state_t := fetch;
  signal pc : unsigned(3 downto 0) := (others => '0');
  signal ir : std_logic_vector(15 downto 0);
  signal ins : instr_t;
  signal regs : regfile_t := (others => (others => '0'));
begin
  halted <= '1' when state = stopped else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      out_strobe <= '0';
      if rst = '1' then
        state <= fetch;
        pc <= (others => '0');
      else
        case state is
          when fetch =>
            ir <= ROM(to_integer(pc));
            pc <= pc + 1;
            state <= decode_s;
          when decode_s =>
            ins <= decode(ir);
            state <= execute;
          when execute =>
            state <= fetch;
            case ins.op is
              when op_ldi => regs(ins.rd) <= ins.imm;
              when op_add => regs(ins.rd) <= regs(ins.rd) + regs(ins.rs);
              when op_sub => regs(ins.rd) <= regs(ins.rd) - regs(ins.rs);
              when op_mov => regs(ins.rd) <= regs(ins.rs);
              when op_dec => regs(ins.rd) <= regs(ins.rd) - 1;
              when op_jnz =>
                if regs(ins.rd) /= 0 then
                  pc <= ins.imm(3 downto 0);
                end if;
              when op_out =>
                out_port <= regs(ins.rd);
                out_strobe <= '1';
              when op_halt => state <= stopped;
            end case;
          when stopped =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, rst, strobe, halted : std_logic := '0';
  signal port_value : unsigned(7 downto 0);
  signal cycles : natural := 0;
begin
  dut : entity work.cpu port map (clk, rst, port_value, strobe, halted);
  clk <= not clk after 5 ns when halted = '0';

  process (clk)
  begin
    if rising_edge(clk) then
      cycles <= cycles + 1;
      if strobe = '1' then
        report "out " & integer'image(to_integer(port_value)) & " after " & integer'image(cycles) & " cycles";
      end if;
    end if;
  end process;

  process
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    wait until halted = '1';
    report "halted at " & time'image(now) & " cycles " & integer'image(cycles);
    wait;
  end process;
end architecture;
