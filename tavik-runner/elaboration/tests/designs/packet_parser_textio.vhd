-- A packet parser FSM fed with bytes that the bench writes to a text file and reads back with hread.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pkt_parser is
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    byte_in  : in  std_logic_vector(7 downto 0);
    byte_vld : in  std_logic;
    pkt_ok   : out std_logic;
    pkt_bad  : out std_logic;
    pkt_type : out std_logic_vector(7 downto 0);
    pkt_len  : out natural range 0 to 255
  );
end entity;

architecture rtl of pkt_parser is
  type state_t is (IDLE, GET_LEN, GET_TYPE, PAYLOAD, CHECK);
  signal state : state_t := IDLE;
  signal remaining : natural range 0 to 255;
  signal csum : unsigned(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pkt_ok <= '0';
      pkt_bad <= '0';
      if rst = '1' then
        state <= IDLE;
      elsif byte_vld = '1' then
        case state is
          when IDLE =>
            if byte_in = x"A5" then
              state <= GET_LEN;
              csum <= (others => '0');
            end if;
          when GET_LEN =>
            remaining <= to_integer(unsigned(byte_in));
            pkt_len <= to_integer(unsigned(byte_in));
            csum <= unsigned(byte_in);
            state <= GET_TYPE;
          when GET_TYPE =>
            pkt_type <= byte_in;
            csum <= csum xor unsigned(byte_in);
            state <= PAYLOAD when remaining > 0 else CHECK;
          when PAYLOAD =>
            csum <= csum xor unsigned(byte_in);
            remaining <= remaining - 1;
            if remaining = 1 then
              state <= CHECK;
            end if;
          when CHECK =>
            if csum = unsigned(byte_in) then
              pkt_ok <= '1';
            else
              pkt_bad <= '1';
            end if;
            state <= IDLE;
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

entity tb is
  generic (FILE_NAME : string := "packet_parser_textio.txt");
end entity;

architecture sim of tb is
  signal clk, rst, vld, ok, bad : std_logic := '0';
  signal byte : std_logic_vector(7 downto 0);
  signal ptype : std_logic_vector(7 downto 0);
  signal plen : natural range 0 to 255;
  signal stop : boolean := false;
  signal n_ok, n_bad : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.pkt_parser port map (clk, rst, byte, vld, ok, bad, ptype, plen);

  monitor : process (clk)
    variable l : line;
  begin
    if rising_edge(clk) then
      if ok = '1' then
        n_ok <= n_ok + 1;
        write(l, string'("packet ok type="));
        hwrite(l, ptype);
        write(l, string'(" len="));
        write(l, plen);
        writeline(output, l);
      elsif bad = '1' then
        n_bad <= n_bad + 1;
        write(l, string'("packet bad at "));
        write(l, now, right, 8, ns);
        writeline(output, l);
      end if;
    end if;
  end process;

  driver : process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable b : std_logic_vector(7 downto 0);
    variable good : boolean;
    variable lines_read : natural := 0;
    procedure put(s : string) is
      variable o : line;
    begin
      write(o, s);
      writeline(f, o);
    end procedure;
  begin
    file_open(st, f, FILE_NAME, write_mode);
    assert st = open_ok report "cannot create " & FILE_NAME severity failure;
    put("# sync len type payload... checksum");
    put("A5 04 01 10 20 30 40 45");
    put("A5 02 02 FF 01 FE");
    put("A5 03 01 01 02 03 00");
    put("5A 00");
    put("");
    put("A5 00 07 07");
    file_close(f);
    file_open(st, f, FILE_NAME, read_mode);
    assert st = open_ok report "cannot open " & FILE_NAME severity failure;
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    while not endfile(f) loop
      readline(f, l);
      lines_read := lines_read + 1;
      next when l'length = 0 or l(l'low) = '#';
      loop
        hread(l, b, good);
        exit when not good;
        byte <= b;
        vld <= '1';
        wait until rising_edge(clk);
      end loop;
      vld <= '0';
      wait until rising_edge(clk);
    end loop;
    file_close(f);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "lines " & integer'image(lines_read) & " ok " & integer'image(n_ok) & " bad " & integer'image(n_bad);
    assert n_ok = 3 and n_bad = 1 report "unexpected packet counts" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
