-- A small datapath: an instruction word from an LFSR is decoded by a `case` on its opcode into a record of
-- control signals, which steers a 16 x 32-bit register file and an ALU (`case` on an unsigned operation
-- code); clocked CYCLES times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package ctrl_pkg is
  type alu_op_t is (op_add, op_sub, op_and, op_or, op_xor, op_shl, op_shr, op_pass);
  type ctrl_t is record
    we : std_logic;
    alu_op : alu_op_t;
    use_imm : std_logic;
    rd, rs1, rs2 : unsigned(3 downto 0);
    imm : std_logic_vector(31 downto 0);
  end record;
  constant CTRL_NOP : ctrl_t := ('0', op_pass, '0', (others => '0'), (others => '0'), (others => '0'),
                                 (others => '0'));
end package;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.ctrl_pkg.all;
entity decoder is
  port (clk, rst : in std_logic; instr : in std_logic_vector(31 downto 0); ctrl : out ctrl_t := CTRL_NOP);
end entity;
architecture rtl of decoder is
begin
  process (clk)
    variable c : ctrl_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ctrl <= CTRL_NOP;
      else
        c := CTRL_NOP;
        c.rd := unsigned(instr(27 downto 24));
        c.rs1 := unsigned(instr(23 downto 20));
        c.rs2 := unsigned(instr(19 downto 16));
        c.imm := std_logic_vector(resize(signed(instr(15 downto 0)), 32));
        case instr(31 downto 28) is
          when "0000" => c.we := '1'; c.alu_op := op_add;
          when "0001" => c.we := '1'; c.alu_op := op_sub;
          when "0010" => c.we := '1'; c.alu_op := op_and;
          when "0011" => c.we := '1'; c.alu_op := op_or;
          when "0100" => c.we := '1'; c.alu_op := op_xor;
          when "0101" => c.we := '1'; c.alu_op := op_shl;
          when "0110" => c.we := '1'; c.alu_op := op_shr;
          when "0111" => c.we := '1'; c.alu_op := op_add; c.use_imm := '1';
          when "1000" => c.we := '1'; c.alu_op := op_xor; c.use_imm := '1';
          when "1001" => c.we := '1'; c.alu_op := op_pass; c.use_imm := '1';
          when "1010" => c.we := '1'; c.alu_op := op_and; c.use_imm := '1';
          when "1011" => c.we := '1'; c.alu_op := op_or; c.use_imm := '1';
          when others => null;
        end case;
        ctrl <= c;
      end if;
    end if;
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.ctrl_pkg.all;
entity datapath is
  port (clk, rst : in std_logic; ctrl : in ctrl_t; result : out std_logic_vector(31 downto 0));
end entity;
architecture rtl of datapath is
  type regs_t is array (0 to 15) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal a, b, y : unsigned(31 downto 0);
begin
  a <= unsigned(regs(to_integer(ctrl.rs1)));
  b <= unsigned(ctrl.imm) when ctrl.use_imm = '1' else unsigned(regs(to_integer(ctrl.rs2)));
  process (all) begin
    case ctrl.alu_op is
      when op_add => y <= a + b;
      when op_sub => y <= a - b;
      when op_and => y <= a and b;
      when op_or => y <= a or b;
      when op_xor => y <= a xor b;
      when op_shl => y <= shift_left(a, to_integer(b(4 downto 0)));
      when op_shr => y <= shift_right(a, to_integer(b(4 downto 0)));
      when op_pass => y <= b;
    end case;
  end process;
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        regs <= (others => (others => '0'));
      elsif ctrl.we = '1' then
        regs(to_integer(ctrl.rd)) <= std_logic_vector(y);
      end if;
    end if;
  end process;
  result <= regs(15) xor regs(7);
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.ctrl_pkg.all;
entity tb is generic (CYCLES : natural := 200000); end entity;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal instr : std_logic_vector(31 downto 0) := x"1234ABCD";
  signal ctrl : ctrl_t;
  signal result : std_logic_vector(31 downto 0);
  signal sum : unsigned(31 downto 0) := (others => '0');
begin
  dec : entity work.decoder port map (clk, rst, instr, ctrl);
  dp : entity work.datapath port map (clk, rst, ctrl, result);
  process (clk) begin
    if rising_edge(clk) then
      instr <= instr(30 downto 0) & (instr(31) xor instr(21) xor instr(1) xor instr(0));
      sum <= sum + unsigned(result);
    end if;
  end process;
  process begin
    rst <= '1';
    for i in 0 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 2 then rst <= '0'; end if;
    end loop;
    report "sum " & to_hstring(sum) & " " & to_hstring(result);
    wait;
  end process;
end architecture;
