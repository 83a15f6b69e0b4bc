library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package stream_pkg is
  type stream_t is record
    valid : std_logic;
    data  : std_logic_vector(15 downto 0);
    last  : std_logic;
  end record;
  constant STREAM_IDLE : stream_t := ('0', (others => '0'), '0');
  type word_list is array (natural range <>) of std_logic_vector(15 downto 0);
  procedure send_packet(signal clk : in std_logic; signal s : out stream_t; signal ready : in std_logic;
                        words : word_list; gap : natural := 0);
  procedure recv_packet(signal clk : in std_logic; signal s : in stream_t; signal ready : out std_logic;
                        variable words : out word_list; variable count : out natural;
                        max_cycles : positive := 200);
  function checksum(words : word_list) return std_logic_vector;
  function checksum(w : std_logic_vector) return std_logic_vector;
  function ramp(n : natural; start : natural := 0) return word_list;
  function image(words : word_list) return string;
end package;
package body stream_pkg is
  procedure send_packet(signal clk : in std_logic; signal s : out stream_t; signal ready : in std_logic;
                        words : word_list; gap : natural := 0) is
  begin
    for i in words'range loop
      s.valid <= '1';
      s.data <= words(i);
      if i = words'right then s.last <= '1'; else s.last <= '0'; end if;
      loop
        wait until rising_edge(clk);
        exit when ready = '1';
      end loop;
      if gap > 0 then
        s <= STREAM_IDLE;
        for g in 1 to gap loop wait until rising_edge(clk); end loop;
      end if;
    end loop;
    s <= STREAM_IDLE;
  end;
  procedure recv_packet(signal clk : in std_logic; signal s : in stream_t; signal ready : out std_logic;
                        variable words : out word_list; variable count : out natural;
                        max_cycles : positive := 200) is
    variable n : natural := 0;
  begin
    ready <= '1';
    for cyc in 1 to max_cycles loop
      wait until rising_edge(clk);
      if s.valid = '1' then
        words(words'left + n) := s.data;
        n := n + 1;
        if s.last = '1' then
          ready <= '0';
          count := n;
          return;
        end if;
      end if;
    end loop;
    ready <= '0';
    count := n;
    report "recv_packet: timeout after " & integer'image(max_cycles) & " cycles" severity warning;
  end;
  function checksum(w : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(7 downto 0) := (others => '0');
  begin
    for i in 0 to w'length / 8 - 1 loop
      r := r xor w(w'low + i * 8 + 7 downto w'low + i * 8);
    end loop;
    return r;
  end;
  function checksum(words : word_list) return std_logic_vector is
    variable r : std_logic_vector(7 downto 0) := (others => '0');
  begin
    for i in words'range loop r := r xor checksum(words(i)); end loop;
    return r;
  end;
  function ramp(n : natural; start : natural := 0) return word_list is
    variable r : word_list(0 to n - 1);
  begin
    for i in r'range loop r(i) := std_logic_vector(to_unsigned((start + i * 257) mod 65536, 16)); end loop;
    return r;
  end;
  function image(words : word_list) return string is
  begin
    if words'length = 0 then return ""; end if;
    return to_hstring(words(words'left)) & " " & image(words(words'left + 1 to words'right));
  end;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.stream_pkg.all;
entity fifo is
  generic (DEPTH : positive := 4);
  port (clk, rst : in std_logic; i : in stream_t; i_ready : out std_logic; o : out stream_t; o_ready : in std_logic);
end;
architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of stream_t;
  signal mem : mem_t := (others => STREAM_IDLE);
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal fill : natural range 0 to DEPTH := 0;
  function nxt(p : natural) return natural is begin if p = DEPTH - 1 then return 0; else return p + 1; end if; end;
begin
  i_ready <= '1' when fill < DEPTH else '0';
  o <= mem(rd) when fill > 0 else STREAM_IDLE;
  process(clk)
    variable f : natural;
  begin
    if rising_edge(clk) then
      if rst = '1' then rd <= 0; wr <= 0; fill <= 0;
      else
        f := fill;
        if i.valid = '1' and fill < DEPTH then mem(wr) <= i; wr <= nxt(wr); f := f + 1; end if;
        if fill > 0 and o_ready = '1' then rd <= nxt(rd); f := f - 1; end if;
        fill <= f;
      end if;
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.stream_pkg.all;
entity tb is end;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal a, b : stream_t := STREAM_IDLE;
  signal a_ready, b_ready : std_logic;
  signal finished : boolean := false;
  procedure count_beats(signal clk : in std_logic; signal s : in stream_t; signal ready : in std_logic; signal n : inout natural) is
  begin
    if rising_edge(clk) and s.valid = '1' and ready = '1' then n <= n + 1; end if;
  end;
  signal beats_in, beats_out : natural := 0;
begin
  clk <= not clk after 5 ns when not finished;
  rst <= '0' after 22 ns;
  dut: entity work.fifo generic map (DEPTH => 3) port map (clk, rst, a, a_ready, b, b_ready);
  count_beats(clk, a, a_ready, beats_in);
  count_beats(clk => clk, s => b, ready => b_ready, n => beats_out);
  src: process
  begin
    wait until rst = '0';
    wait until rising_edge(clk);
    send_packet(clk, a, a_ready, ramp(5));
    send_packet(clk, a, a_ready, ramp(3, 100), gap => 2);
    send_packet(clk, a, a_ready, (0 => x"beef"));
    wait;
  end process;
  sink: process
    variable buf : word_list(10 to 25);
    variable n : natural;
    constant expected : word_list := ramp(5) & ramp(3, 100) & word_list'(0 => x"beef");
    variable pos : natural := 0;
    variable errors : natural := 0;
  begin
    b_ready <= '0';
    wait until rst = '0';
    for pkt in 1 to 3 loop
      recv_packet(clk, b, b_ready, buf, n);
      report "packet " & integer'image(pkt) & " n=" & integer'image(n) & " sum=" & to_hstring(checksum(buf(10 to 10 + n - 1))) & " : " & image(buf(10 to 10 + n - 1));
      for k in 0 to n - 1 loop
        if buf(10 + k) /= expected(pos) then errors := errors + 1; end if;
        pos := pos + 1;
      end loop;
      for w in 1 to pkt loop wait until rising_edge(clk); end loop;
    end loop;
    recv_packet(clk, b, b_ready, buf, n, max_cycles => 5);
    report "errors=" & integer'image(errors) & " expected sum=" & to_hstring(checksum(expected)) & " beats in/out=" & integer'image(beats_in) & "/" & integer'image(beats_out) & " at " & time'image(now);
    finished <= true;
    wait;
  end process;
end;
