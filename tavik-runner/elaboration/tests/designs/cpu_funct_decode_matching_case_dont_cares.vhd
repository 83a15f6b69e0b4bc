library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  type alu_op_t is (A_ADD, A_SUB, A_SLL, A_SLT, A_SLTU, A_XOR, A_SRL, A_SRA, A_OR, A_AND, A_BAD);
  function alu_sel(f7 : std_logic_vector(6 downto 0); f3 : std_logic_vector(2 downto 0); is_reg : boolean) return alu_op_t is
    variable key : std_logic_vector(10 downto 0);
  begin
    key := f7 & f3 & '0';
    if is_reg then key(0) := '1'; end if;
    case? key is
      when "00000000001" => return A_ADD;
      when "01000000001" => return A_SUB;
      when "-------0000" => return A_ADD;
      when "0000000001-" => return A_SLL;
      when "-------010-" => return A_SLT;
      when "-------011-" => return A_SLTU;
      when "-------100-" => return A_XOR;
      when "0000000101-" => return A_SRL;
      when "0100000101-" => return A_SRA;
      when "-------110-" => return A_OR;
      when "-------111-" => return A_AND;
      when others => return A_BAD;
    end case?;
  end function;
  signal instr : std_logic_vector(31 downto 0);
  signal op : alu_op_t;
begin
  op <= alu_sel(instr(31 downto 25), instr(14 downto 12), instr(5) = '1');
  process
    type v_t is array (natural range <>) of std_logic_vector(31 downto 0);
    constant v : v_t := (x"002081b3", x"402081b3", x"fff08093", x"00209093", x"0020a0b3", x"0020b0b3",
                         x"0020c0b3", x"0020d0b3", x"4020d0b3", x"0020e0b3", x"0020f0b3", x"4020f0b3", x"6020d0b3",
                         x"4010d093", x"0010d093", x"00111093");
  begin
    for i in v'range loop
      instr <= v(i);
      wait for 1 ns;
      report to_hstring(v(i)) & " -> " & alu_op_t'image(op);
    end loop;
    wait;
  end process;
end;
