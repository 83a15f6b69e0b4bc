library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  type opcode_t is (NOP, LDI, LD, ST, ADD, SUB, JMP, JZ, HLT, OUTP);
  type instr_t is record
    op  : opcode_t;
    arg : unsigned(7 downto 0);
  end record;
  type program_t is array (natural range <>) of instr_t;
  constant PROGRAM : program_t := (
    (LDI, x"0A"), (ST, x"00"),          -- counter = 10
    (LDI, x"00"), (ST, x"01"),          -- sum = 0
    (LD, x"01"), (ADD, x"00"), (ST, x"01"), -- sum += counter
    (LD, x"00"), (SUB, x"FF"), (ST, x"00"), -- counter -= 1 (mem FF holds 1)
    (JZ, x"0C"), (JMP, x"04"),
    (LD, x"01"), (OUTP, x"00"), (HLT, x"00"));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity ram is
  port (clk, we : in std_logic; addr : in unsigned(7 downto 0); din : in unsigned(7 downto 0); dout : out unsigned(7 downto 0));
end entity;

architecture rtl of ram is
  type mem_t is array (0 to 255) of unsigned(7 downto 0);
  signal mem : mem_t := (255 => x"01", others => x"00");
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      mem(to_integer(addr)) <= din;
    end if;
  end process;
  dout <= mem(to_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  port (clk, rst : in std_logic; halted : out boolean; out_valid : out std_logic; out_data : out unsigned(7 downto 0));
end entity;

architecture rtl of cpu is
  type phase_t is (fetch, execute, writeback);
  signal phase : phase_t := fetch;
  signal pc : natural range 0 to PROGRAM'length := 0;
  signal acc : unsigned(7 downto 0) := (others => '0');
  signal ir : instr_t := (NOP, x"00");
  signal mem_addr, mem_din, mem_dout : unsigned(7 downto 0);
  signal we : std_logic := '0';
  signal zero : boolean := false;
begin
  mem : entity work.ram port map (clk => clk, we => we, addr => mem_addr, din => mem_din, dout => mem_dout);
  mem_addr <= ir.arg;
  mem_din <= acc;

  process (clk)
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      we <= '0';
      if rst = '1' then
        pc <= 0; phase <= fetch; halted <= false; acc <= (others => '0');
      else
        case phase is
          when fetch =>
            ir <= PROGRAM(pc);
            pc <= pc + 1;
            phase <= execute;
          when execute =>
            phase <= fetch;
            case ir.op is
              when NOP => null;
              when LDI => acc <= ir.arg;
              when LD => phase <= writeback;
              when ST => we <= '1';
              when ADD | SUB => phase <= writeback;
              when JMP => pc <= to_integer(ir.arg);
              when JZ =>
                if zero then
                  pc <= to_integer(ir.arg);
                end if;
              when HLT => halted <= true; phase <= execute;
              when OUTP => out_valid <= '1'; out_data <= acc;
            end case;
          when writeback =>
            case ir.op is
              when LD => acc <= mem_dout; zero <= mem_dout = 0;
              when ADD => acc <= acc + mem_dout; zero <= acc + mem_dout = 0;
              when SUB => acc <= acc - mem_dout; zero <= acc - mem_dout = 0;
              when others => report "bad writeback " & opcode_t'image(ir.op) severity failure;
            end case;
            phase <= fetch;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal out_valid : std_logic;
  signal out_data : unsigned(7 downto 0);
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns when not halted;
  dut : entity work.cpu port map (clk, rst, halted, out_valid, out_data);
  rst <= '0' after 12 ns;
  cycles <= cycles + 1 when rising_edge(clk);
  process (clk)
  begin
    if rising_edge(clk) and out_valid = '1' then
      report "output " & integer'image(to_integer(out_data)) & " after " & integer'image(cycles) & " cycles";
      assert out_data = 55 report "wrong sum" severity error;
    end if;
  end process;
  process
  begin
    wait until halted;
    report "halted at " & time'image(now) & " cycles " & integer'image(cycles);
    wait;
  end process;
end architecture;
