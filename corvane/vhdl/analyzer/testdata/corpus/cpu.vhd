-- A small accumulator CPU: fetch, decode and execute over a program memory and a data memory.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity alu is
  port (
    op        : in  opcode_t;
    a, b      : in  word_t;
    result    : out word_t;
    carry_out : out std_ulogic
  );
end entity alu;

architecture rtl of alu is
begin
  compute : process (all) is
    variable sum : unsigned(DATA_WIDTH downto 0);
  begin
    carry_out <= '0';
    case op is
      when OP_ADD =>
        sum := resize(unsigned(a), DATA_WIDTH + 1) + resize(unsigned(b), DATA_WIDTH + 1);
        result <= std_ulogic_vector(sum(DATA_WIDTH - 1 downto 0));
        carry_out <= sum(DATA_WIDTH);
      when OP_SUB =>
        result <= std_ulogic_vector(unsigned(a) - unsigned(b));
      when OP_AND => result <= a and b;
      when OP_OR  => result <= a or b;
      when OP_XOR => result <= a xor b;
      when OP_LOAD => result <= b;
      when others => result <= a;
    end case;
  end process compute;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  generic (
    PROGRAM : program_t;
    MEMORY_DEPTH : positive := 2 ** ADDR_WIDTH
  );
  port (
    clk    : in  std_ulogic;
    reset  : in  std_ulogic;
    halted : out boolean;
    acc_out : out word_t
  );
end entity cpu;

architecture rtl of cpu is
  type state_t is (FETCH, EXECUTE, STOPPED);
  signal state : state_t := FETCH;
  signal pc : addr_t := (others => '0');
  signal ir : instruction_t := NOP_INSTRUCTION;
  signal acc : word_t := (others => '0');
  signal alu_result : word_t;
  signal alu_carry : std_ulogic;
  signal memory : register_file_t(0 to MEMORY_DEPTH - 1) := (others => (others => '0'));
  signal flags : flags_t := NO_FLAGS;
  signal operand_value : word_t;
begin
  operand_value <= memory(to_integer(ir.operand));

  the_alu : entity work.alu
    port map (op => ir.opcode, a => acc, b => operand_value, result => alu_result, carry_out => alu_carry);

  sequencer : process (clk) is
  begin
    if rising_edge(clk) then
      if reset = '1' then
        state <= FETCH;
        pc <= (others => '0');
        acc <= (others => '0');
        flags <= NO_FLAGS;
      else
        case state is
          when FETCH =>
            if to_integer(pc) <= PROGRAM'high then
              ir <= PROGRAM(to_integer(pc));
            else
              ir <= (opcode => OP_HALT, operand => (others => '0'));
            end if;
            pc <= pc + 1;
            state <= EXECUTE;
          when EXECUTE =>
            state <= FETCH;
            case ir.opcode is
              when OP_NOP => null;
              when OP_STORE => memory(to_integer(ir.operand)) <= acc;
              when OP_JMP => pc <= ir.operand;
              when OP_JZ =>
                if flags.zero then
                  pc <= ir.operand;
                end if;
              when OP_HALT => state <= STOPPED;
              when others =>
                acc <= alu_result;
                update_flags(flags, alu_result, alu_carry);
            end case;
          when STOPPED => null;
        end case;
      end if;
    end if;
  end process sequencer;

  halted <= state = STOPPED;
  acc_out <= acc;
end architecture rtl;
