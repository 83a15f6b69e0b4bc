-- register bank with a typed file of commands, matching decoder and aliases of register fields
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regs_pkg is
  type access_t is (rd, wr, nop);
  type cmd_t is record
    kind : access_t;
    addr : natural range 0 to 15;
    data : integer;
  end record;
  type cmd_file is file of cmd_t;
  subtype word is std_logic_vector(15 downto 0);
  type bank_t is array (0 to 3) of word;
  constant RESET_VALUES : bank_t := (x"0000", x"00FF", 16b"1", 16d"4660");
  function decode(a : std_logic_vector(3 downto 0)) return integer;
end package;

package body regs_pkg is
  function decode(a : std_logic_vector(3 downto 0)) return integer is
  begin
    case? a is
      when "00--" => return to_integer(unsigned(a(1 downto 0)));
      when "01--" => return -1;   -- reserved
      when "1---" => return -2;   -- out of range
      when others => return -3;   -- metavalues
    end case?;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regs_pkg.all;
entity regbank is
  port (clk, rst : in std_logic;
        we : in std_logic; addr : in std_logic_vector(3 downto 0);
        wdata : in word; rdata : out word; err : out std_logic);
end entity;
architecture rtl of regbank is
  signal bank : bank_t := RESET_VALUES;
  alias ctrl : word is bank(0);
  alias ctrl_en : std_logic is ctrl(0);
  alias ctrl_mode : std_logic_vector(2 downto 0) is ctrl(3 downto 1);
  alias status : word is bank(3);
begin
  process (clk)
    variable idx : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        bank <= RESET_VALUES;
        err <= '0';
      else
        idx := decode(addr);
        err <= '1' when idx < 0 else '0';
        if idx >= 0 then
          if we = '1' then
            bank(idx) <= wdata;
          end if;
          rdata <= bank(idx);
        else
          rdata <= (others => 'X');
        end if;
      end if;
    end if;
  end process;
  mon : process (ctrl_en, ctrl_mode)
  begin
    report "ctrl en=" & std_logic'image(ctrl_en) & " mode=" & to_string(ctrl_mode) severity note;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regs_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal we, err : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := (others => '0');
  signal wdata, rdata : word;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.regbank port map (clk, rst, we, addr, wdata, rdata, err);

  writer : process
    file f : cmd_file open write_mode is "cmds.bin";
  begin
    write(f, cmd_t'(wr, 0, 16#B#));
    write(f, cmd_t'(rd, 1, 0));
    write(f, cmd_t'(wr, 2, -1));
    write(f, cmd_t'(nop, 0, 0));
    write(f, cmd_t'(rd, 2, 0));
    write(f, cmd_t'(rd, 5, 0));
    write(f, cmd_t'(wr, 9, 7));
    write(f, cmd_t'(rd, 3, 0));
    file_close(f);
    wait;
  end process;

  runner : process
    file f : cmd_file;
    variable c : cmd_t;
    variable st : file_open_status;
    variable n : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    file_open(st, f, "cmds.bin", read_mode);
    assert st = open_ok report "cannot open" severity failure;
    while not endfile(f) loop
      read(f, c);
      n := n + 1;
      if c.kind = nop then
        next;
      end if;
      addr <= std_logic_vector(to_unsigned(c.addr, 4));
      we <= '1' when c.kind = wr else '0';
      wdata <= std_logic_vector(to_signed(c.data, 16));
      wait until falling_edge(clk);
      report "cmd " & integer'image(n) & " " & access_t'image(c.kind) & " @" & integer'image(c.addr) &
             " -> rdata=" & to_hstring(rdata) & " err=" & std_logic'image(err);
    end loop;
    file_close(f);
    we <= '0';
    addr <= "0Z00";
    wait until falling_edge(clk);
    report "meta: err=" & std_logic'image(err) & " rdata=" & to_string(rdata);
    done <= true;
    wait;
  end process;
end architecture;
