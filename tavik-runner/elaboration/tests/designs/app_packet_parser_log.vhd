-- A byte-stream packet parser: header, length, payload and checksum states, a record of what it
-- found, every packet logged to a text file that the test bench reads back and checks; a second
-- parser with a larger length limit on the same stream, and verdicts tallied by an enumeration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type kind_t is (K_DATA, K_CTRL, K_PING, K_BAD);
  type verdict_t is (OK, BAD_SUM, BAD_KIND, TOO_LONG);
  subtype byte_t is std_logic_vector(7 downto 0);
  type bytes_t is array (natural range <>) of byte_t;

  type packet_t is record
    kind    : kind_t;
    length  : natural range 0 to 15;
    sum     : unsigned(7 downto 0);
    first   : byte_t;
    verdict : verdict_t;
  end record;

  constant SYNC : byte_t := x"A5";
  function kind_of(b : byte_t) return kind_t;
  function describe(p : packet_t) return string;
end package;

package body pkt_pkg is
  function kind_of(b : byte_t) return kind_t is
  begin
    case b(7 downto 4) is
      when x"1"   => return K_DATA;
      when x"2"   => return K_CTRL;
      when x"3"   => return K_PING;
      when others => return K_BAD;
    end case;
  end function;

  function describe(p : packet_t) return string is
  begin
    return kind_t'image(p.kind) & " len=" & integer'image(p.length) & " sum=" & to_hstring(p.sum)
      & " first=" & to_hstring(p.first) & " " & verdict_t'image(p.verdict);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity parser is
  generic (MAX_LEN : natural := 8);
  port (
    clk, rst : in std_logic;
    valid    : in std_logic;
    data     : in byte_t;
    done     : out std_logic;
    packet   : out packet_t
  );
end entity;

architecture rtl of parser is
  type state_t is (HUNT, HEADER, LEN, PAYLOAD, CHECK);
  signal state : state_t := HUNT;
  signal cur   : packet_t;
  signal left  : natural range 0 to 15;
begin
  process (clk)
    variable p : packet_t;
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= HUNT;
      elsif valid = '1' then
        p := cur;
        case state is
          when HUNT =>
            if data = SYNC then
              state <= HEADER;
            end if;
          when HEADER =>
            p := (kind => kind_of(data), length => 0, sum => unsigned(data), first => x"00", verdict => OK);
            state <= LEN;
          when LEN =>
            p.length := to_integer(unsigned(data(3 downto 0)));
            p.sum := p.sum + unsigned(data);
            left <= p.length;
            if p.length = 0 then
              state <= CHECK;
            else
              state <= PAYLOAD;
            end if;
          when PAYLOAD =>
            if left = p.length then
              p.first := data;
            end if;
            p.sum := p.sum + unsigned(data);
            left <= left - 1;
            if left = 1 then
              state <= CHECK;
            end if;
          when CHECK =>
            if p.kind = K_BAD then
              p.verdict := BAD_KIND;
            elsif p.length > MAX_LEN then
              p.verdict := TOO_LONG;
            elsif p.sum /= unsigned(data) then
              p.verdict := BAD_SUM;
            end if;
            packet <= p;
            done   <= '1';
            state  <= HUNT;
        end case;
        cur <= p;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk   : std_logic := '0';
  signal rst   : std_logic := '1';
  signal valid : std_logic := '0';
  signal data  : byte_t := x"00";
  signal done  : std_logic;
  signal pkt   : packet_t;
  signal finished : boolean := false;
  signal logged   : natural := 0;
  signal closed   : boolean := false;
  signal done_wide : std_logic;
  signal pkt_wide  : packet_t;
  type tally_t is array (verdict_t) of natural;
  signal tally_narrow, tally_wide : tally_t := (others => 0);
  constant LOG_NAME : string := "packets.log";

  function checksum(b : bytes_t) return byte_t is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in b'range loop
      s := s + unsigned(b(i));
    end loop;
    return std_logic_vector(s);
  end function;
begin
  clk <= not clk after 4 ns when not finished;

  dut : entity work.parser generic map (MAX_LEN => 8)
    port map (clk => clk, rst => rst, valid => valid, data => data, done => done, packet => pkt);
  -- A second parser that takes longer packets, on the same stream.
  dut_wide : entity work.parser generic map (MAX_LEN => 15)
    port map (clk => clk, rst => rst, valid => valid, data => data, done => done_wide, packet => pkt_wide);

  tallies : process (clk)
    variable t : tally_t;
  begin
    if rising_edge(clk) then
      if done = '1' then
        t := tally_narrow;
        t(pkt.verdict) := t(pkt.verdict) + 1;
        tally_narrow <= t;
      end if;
      if done_wide = '1' then
        t := tally_wide;
        t(pkt_wide.verdict) := t(pkt_wide.verdict) + 1;
        tally_wide <= t;
        assert pkt_wide.verdict = pkt.verdict or pkt.verdict = TOO_LONG
          report "parsers disagree on a " & kind_t'image(pkt.kind) & " packet" severity error;
      end if;
    end if;
  end process;

  logger : process
    file log : text;
    variable l : line;
  begin
    file_open(log, LOG_NAME, write_mode);
    loop
      wait until (rising_edge(clk) and done = '1') or finished;
      exit when finished;
      write(l, string'("t="));
      write(l, now, right, 8, ns);
      write(l, ' ');
      write(l, kind_t'image(pkt.kind));
      write(l, ' ');
      write(l, pkt.length);
      write(l, ' ');
      hwrite(l, std_logic_vector(pkt.sum));
      write(l, ' ');
      write(l, verdict_t'image(pkt.verdict), left, 9);
      write(l, '|');
      writeline(log, l);
      logged <= logged + 1;
      report describe(pkt);
    end loop;
    file_close(log);
    closed <= true;
    wait;
  end process;

  stim : process
    procedure send(b : byte_t) is
    begin
      data  <= b;
      valid <= '1';
      wait until rising_edge(clk);
      valid <= '0';
    end procedure;

    procedure send_packet(kind : byte_t; payload : bytes_t; corrupt : boolean := false) is
      variable len : byte_t := std_logic_vector(to_unsigned(payload'length, 8));
      variable sum : byte_t;
    begin
      sum := checksum(bytes_t'(kind, len) & payload);
      if corrupt then
        sum := not sum;
      end if;
      send(SYNC);
      send(kind);
      send(len);
      for i in payload'range loop
        send(payload(i));
      end loop;
      send(sum);
      -- Idle gaps between packets.
      wait until rising_edge(clk);
    end procedure;

    file log : text;
    variable l : line;
    variable word : string(1 to 8);
    variable stamp : time;
    variable n : integer;
    variable sum_rd : std_logic_vector(7 downto 0);
    variable c : character;
    variable good : boolean;
    variable lines_read, oks : natural := 0;
  begin
    wait for 10 ns;
    wait until rising_edge(clk);
    rst <= '0';
    send(x"00");                  -- noise before a sync
    send_packet(x"11", (x"01", x"02", x"03"));
    send_packet(x"20", (0 => x"FF"));
    send_packet(x"31", (1 to 0 => x"00"));
    send_packet(x"42", (x"10", x"20"));
    send_packet(x"12", (x"AA", x"BB", x"CC", x"DD"), corrupt => true);
    send_packet(x"13", (x"00", x"01", x"02", x"03", x"04", x"05", x"06", x"07", x"08", x"09"));
    send_packet(x"14", (x"7F", x"80"));
    for i in 1 to 4 loop
      wait until rising_edge(clk);
    end loop;
    finished <= true;
    wait until closed;

    file_open(log, LOG_NAME, read_mode);
    while not endfile(log) loop
      readline(log, l);
      lines_read := lines_read + 1;
      read(l, word(1 to 2));              -- "t="
      read(l, stamp);
      read(l, c);
      -- The kind: letters up to the next space.
      n := 0;
      word := (others => ' ');
      loop
        read(l, c);
        exit when c = ' ';
        n := n + 1;
        word(n) := c;
      end loop;
      read(l, n, good);
      assert good report "length does not read back" severity error;
      read(l, c);
      hread(l, sum_rd, good);
      assert good report "sum does not read back" severity error;
      read(l, c);
      read(l, word);
      if word(1 to 2) = "ok" then
        oks := oks + 1;
      end if;
      report "log line " & integer'image(lines_read) & ": " & time'image(stamp) & " len "
        & integer'image(n) & " sum " & to_hstring(sum_rd) & " verdict <" & word & "> rest "
        & integer'image(l'length);
      deallocate(l);
    end loop;
    file_close(log);
    assert lines_read = logged report "log has " & integer'image(lines_read) & " lines, logged "
      & integer'image(logged) severity error;
    for v in verdict_t loop
      report "verdict " & verdict_t'image(v) & ": " & integer'image(tally_narrow(v)) & " with 8 bytes at most, "
        & integer'image(tally_wide(v)) & " with 15";
    end loop;
    report integer'image(oks) & " of " & integer'image(lines_read) & " packets ok";
    assert oks = lines_read report "some packets were rejected" severity failure;
    wait;
  end process;
end architecture;
