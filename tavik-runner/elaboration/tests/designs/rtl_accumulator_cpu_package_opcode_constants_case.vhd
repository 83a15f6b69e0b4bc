library ieee;
use ieee.std_logic_1164.all;

package cpu_pkg is
  constant OP_NOP : std_logic_vector(3 downto 0) := "0000";
  constant OP_LDI : std_logic_vector(3 downto 0) := "0001";
  constant OP_ADD : std_logic_vector(3 downto 0) := "0010";
  constant OP_SUB : std_logic_vector(3 downto 0) := "0011";
  constant OP_JNZ : std_logic_vector(3 downto 0) := "0100";
  constant OP_OUT : std_logic_vector(3 downto 0) := "0101";
  constant OP_DEC : std_logic_vector(3 downto 0) := "0110";
  constant OP_HLT : std_logic_vector(3 downto 0) := "1111";
  type rom_t is array (0 to 15) of std_logic_vector(11 downto 0);
  type phase_t is (fetch, decode, execute, halted);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.cpu_pkg.all;

entity cpu is
  generic (program : rom_t);
  port (clk, rst : in std_logic; port_out : out std_logic_vector(7 downto 0); strobe : out std_logic;
        halt : out std_logic);
end entity;

architecture rtl of cpu is
  signal pc : std_logic_vector(3 downto 0);
  signal ir : std_logic_vector(11 downto 0);
  signal acc, counter : std_logic_vector(7 downto 0);
  signal phase : phase_t;
begin
  process (clk, rst)
    variable operand : std_logic_vector(7 downto 0);
  begin
    if rst = '1' then
      pc <= (others => '0');
      acc <= (others => '0');
      counter <= (others => '0');
      phase <= fetch;
      strobe <= '0';
      halt <= '0';
    elsif clk'event and clk = '1' then
      strobe <= '0';
      case phase is
        when fetch =>
          ir <= program(conv_integer(pc));
          pc <= pc + 1;
          phase <= execute;
        when execute =>
          operand := ir(7 downto 0);
          phase <= fetch;
          case ir(11 downto 8) is
            when OP_NOP => null;
            when OP_LDI => acc <= operand;
            when OP_ADD => acc <= acc + operand;
            when OP_SUB => acc <= acc - operand;
            when OP_DEC => counter <= counter - 1;
            when OP_JNZ =>
              if counter /= 0 then
                pc <= operand(3 downto 0);
              end if;
            when OP_OUT =>
              port_out <= acc;
              strobe <= '1';
            when OP_HLT =>
              phase <= halted;
              halt <= '1';
            when others =>
              if ir(11 downto 8) = "1000" then
                counter <= operand;
              end if;
          end case;
        when decode | halted => null;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.cpu_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant prog : rom_t := (
    std_logic_vector'(OP_LDI & x"01"),
    std_logic_vector'("1000" & x"05"),
    std_logic_vector'(OP_ADD & x"03"),
    std_logic_vector'(OP_OUT & x"00"),
    std_logic_vector'(OP_DEC & x"00"),
    std_logic_vector'(OP_JNZ & x"02"),
    std_logic_vector'(OP_SUB & x"10"),
    std_logic_vector'(OP_OUT & x"00"),
    std_logic_vector'(OP_HLT & x"00"),
    others => std_logic_vector'(OP_NOP & x"00"));
  signal clk, rst, strobe, halt : std_logic := '0';
  signal port_out : std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when halt = '0';
  rst <= '1', '0' after 12 ns;
  dut : entity work.cpu generic map (program => prog) port map (clk, rst, port_out, strobe, halt);

  process (clk)
  begin
    if clk'event and clk = '1' and strobe = '1' then
      report "out " & integer'image(conv_integer(port_out)) & " at " & time'image(now);
    end if;
  end process;

  process
  begin
    wait until halt = '1';
    report "halted at " & time'image(now);
    wait;
  end process;
end architecture;
