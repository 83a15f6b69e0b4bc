-- A register-file peripheral written in the older component style (component declarations,
-- a configuration selecting between two architectures of the ALU, positional and named maps),
-- driven by a command-script bus functional model: the bench writes a script file, then parses
-- it line by line with textio (sread, hread, comments, labels) and executes WRITE/READ/EXPECT/WAIT
-- commands, ending the run with std.env.finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu16 is
  generic (SATURATE : boolean := false);
  port (a, b : in std_logic_vector(15 downto 0); op : in std_logic_vector(1 downto 0);
        y : out std_logic_vector(15 downto 0));
end entity;

architecture plain of alu16 is
begin
  with op select y <=
    std_logic_vector(unsigned(a) + unsigned(b)) when "00",
    std_logic_vector(unsigned(a) - unsigned(b)) when "01",
    a and b when "10",
    a xor b when others;
end architecture;

architecture clamped of alu16 is
begin
  process (a, b, op)
    variable wide : unsigned(16 downto 0);
  begin
    case op is
      when "00" =>
        wide := resize(unsigned(a), 17) + unsigned(b);
        if SATURATE and wide(16) = '1' then y <= (others => '1'); else y <= std_logic_vector(wide(15 downto 0)); end if;
      when "01" =>
        if SATURATE and unsigned(b) > unsigned(a) then y <= (others => '0');
        else y <= std_logic_vector(unsigned(a) - unsigned(b)); end if;
      when "10" => y <= a and b;
      when others => y <= a xor b;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- registers: 0 = A, 1 = B, 2 = OP, 3 = RESULT (read only), 4 = SCRATCH
entity regblock is
  port (clk, rst : in std_logic; wr, rd : in std_logic; addr : in std_logic_vector(2 downto 0);
        wdata : in std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0));
end entity;

architecture struct of regblock is
  component alu16 is
    generic (SATURATE : boolean := false);
    port (a, b : in std_logic_vector(15 downto 0); op : in std_logic_vector(1 downto 0);
          y : out std_logic_vector(15 downto 0));
  end component;
  signal ra, rb, scratch, result : std_logic_vector(15 downto 0) := (others => '0');
  signal rop : std_logic_vector(1 downto 0) := "00";
begin
  u_alu : alu16 port map (ra, rb, rop, result);

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ra <= (others => '0');
        rb <= (others => '0');
        rop <= "00";
      elsif wr = '1' then
        case addr is
          when "000" => ra <= wdata;
          when "001" => rb <= wdata;
          when "010" => rop <= wdata(1 downto 0);
          when "100" => scratch <= wdata;
          when others => null;
        end case;
      end if;
      if rd = '1' then
        case addr is
          when "000" => rdata <= ra;
          when "001" => rdata <= rb;
          when "010" => rdata <= (15 downto 2 => '0') & rop;
          when "011" => rdata <= result;
          when "100" => rdata <= scratch;
          when others => rdata <= x"BAD0";
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;
use std.env.all;

entity script_bench is
end entity;

architecture bench of script_bench is
  component regblock is
    port (clk, rst : in std_logic; wr, rd : in std_logic; addr : in std_logic_vector(2 downto 0);
          wdata : in std_logic_vector(15 downto 0); rdata : out std_logic_vector(15 downto 0));
  end component;
  constant SCRIPT : string := "commands.txt";
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd : std_logic := '0';
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  dut : regblock port map (clk => clk, rst => rst, wr => wr, rd => rd, addr => addr, wdata => wdata, rdata => rdata);

  make_script : process
    file f : text open write_mode is SCRIPT;
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("# set up an addition that overflows");
    put("WRITE 0 FFF0");
    put("WRITE 1 0020");
    put("WRITE 2 0000");
    put("EXPECT 3 FFFF   -- saturated by the configured ALU");
    put("");
    put("WRITE 2 0001");
    put("EXPECT 3 FFD0");
    put("WRITE 0 1234");
    put("WRITE 2 0003");
    put("READ 3");
    put("WAIT 4");
    put("WRITE 4 BEEF");
    put("EXPECT 4 BEEF");
    put("EXPECT 7 BAD0");
    put("EXPECT 1 0021   -- wrong on purpose");
    put("DONE");
    file_close(f);
    wait;
  end process;

  run_script : process
    file f : text;
    variable l : line;
    variable cmd : string(1 to 8);
    variable cmd_len : natural;
    variable a : natural;
    variable v, expected : std_logic_vector(15 downto 0);
    variable line_no, commands, failures : natural := 0;
    variable status : file_open_status;

    procedure bus_write(address : natural; data : std_logic_vector(15 downto 0)) is
    begin
      wr <= '1';
      addr <= std_logic_vector(to_unsigned(address, 3));
      wdata <= data;
      wait until rising_edge(clk);
      wr <= '0';
    end procedure;

    procedure bus_read(address : natural; data : out std_logic_vector(15 downto 0)) is
    begin
      rd <= '1';
      addr <= std_logic_vector(to_unsigned(address, 3));
      wait until rising_edge(clk);
      rd <= '0';
      wait until falling_edge(clk);
      data := rdata;
    end procedure;
  begin
    wait for 1 ns;
    file_open(status, f, SCRIPT, read_mode);
    assert status = open_ok report "no script" severity failure;
    wait until rising_edge(clk);
    rst <= '0';
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      sread(l, cmd, cmd_len);
      next when cmd_len = 0 or cmd(1) = '#';
      commands := commands + 1;
      if cmd(1 to cmd_len) = "WRITE" then
        read(l, a);
        hread(l, v);
        bus_write(a, v);
      elsif cmd(1 to cmd_len) = "READ" then
        read(l, a);
        bus_read(a, v);
        report "line " & integer'image(line_no) & ": register " & integer'image(a) & " = " & to_hstring(v);
      elsif cmd(1 to cmd_len) = "EXPECT" then
        read(l, a);
        hread(l, expected);
        bus_read(a, v);
        if v /= expected then
          failures := failures + 1;
          report "line " & integer'image(line_no) & ": register " & integer'image(a) & " = " & to_hstring(v)
                 & ", expected " & to_hstring(expected) severity error;
        end if;
      elsif cmd(1 to cmd_len) = "WAIT" then
        read(l, a);
        for i in 1 to a loop
          wait until rising_edge(clk);
        end loop;
      elsif cmd(1 to cmd_len) = "DONE" then
        exit;
      else
        report "line " & integer'image(line_no) & ": unknown command " & cmd(1 to cmd_len) severity failure;
      end if;
      deallocate(l);
    end loop;
    file_close(f);
    report integer'image(commands) & " commands, " & integer'image(failures) & " failed, at " & time'image(now);
    finish;
  end process;
end architecture;

configuration tb of script_bench is
  for bench
    for dut : regblock
      use entity work.regblock(struct);
      for struct
        for u_alu : alu16
          use entity work.alu16(clamped) generic map (SATURATE => true);
        end for;
      end for;
    end for;
  end for;
end configuration;
