library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library util;
use util.util_pkg.all;
use util.crc_pkg.all;
use util.scoreboard_pkg.all;
library net;
use net.net_pkg.all;

entity tb is
  generic (PACKETS : positive := 40; MAX_LEN : positive := 24);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_in : stream_t := STREAM_IDLE;
  signal result : result_t;
  signal counts : kind_counts_t;
  signal bad_crc, short : natural;
  signal done : boolean := false;
  shared variable sb : scoreboard_t;

  function check_string(s : string) return byte_array is
    variable r : byte_array(0 to s'length - 1);
  begin
    for i in s'range loop
      r(i - s'low) := std_logic_vector(to_unsigned(character'pos(s(i)), 8));
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity net.net_top
    generic map (MAX_LEN => MAX_LEN)
    port map (clk, rst, s_in, result, counts, bad_crc, short);

  monitor : process (clk)
  begin
    if rising_edge(clk) and result.strobe = '1' then
      if result.short then
        sb.check((0, 0, 0, false));
      else
        sb.check((pkt_kind_t'pos(result.kind), result.len, result.sum, result.crc_ok));
      end if;
    end if;
  end process;

  stim : process
    variable seed : unsigned(31 downto 0) := x"1234ABCD";
    impure function rand(n : positive) return natural is
    begin
      seed := resize(seed * 1664525 + 1013904223, 32);
      return to_integer(seed(23 downto 8)) mod n;
    end function;
    variable pkt : byte_array(0 to 300);
    variable len, kind, total, sum : natural;
    variable crc : crc32_t;
    variable corrupt, truncate : boolean;
    variable exp_short : natural := 0;
    variable c1, c2 : crc32_t;
  begin
    assert crc32_of(check_string("123456789")) = x"CBF43926"
      report "crc32 check value " & to_hex(crc32_of(check_string("123456789"))) severity failure;
    assert crc8(check_string("123456789")) = x"F4"
      report "crc8 check value " & to_hex(crc8(check_string("123456789"))) severity failure;
    c1 := CRC32_INIT;
    c2 := CRC32_INIT;
    for i in 0 to 255 loop
      c1 := crc32_update(c1, std_logic_vector(to_unsigned(i, 8)));
      c2 := crc32_bitwise(c2, std_logic_vector(to_unsigned(i, 8)));
    end loop;
    assert c1 = c2 report "table and bitwise CRCs differ" severity failure;
    report "crc32(0..255) = " & to_hex(not c1) & ", table(1) = " & to_hex(CRC_TABLE(1)) &
      ", clog2(" & integer'image(MAX_LEN) & ") = " & integer'image(clog2(MAX_LEN));
    sb.set_name("parser");
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for p in 1 to PACKETS loop
      kind := 1 + rand(4);
      len := rand(MAX_LEN + 4);
      corrupt := rand(5) = 0;
      truncate := rand(9) = 0 and len > 1;
      pkt(0) := std_logic_vector(to_unsigned(kind, 8));
      pkt(1) := std_logic_vector(to_unsigned(len, 8));
      sum := 0;
      for i in 0 to len - 1 loop
        pkt(2 + i) := std_logic_vector(to_unsigned(rand(256), 8));
        sum := sum + to_integer(unsigned(pkt(2 + i)));
      end loop;
      crc := crc32_of(pkt(0 to len + 1));
      for i in 0 to 3 loop
        pkt(len + 2 + i) := crc(i * 8 + 7 downto i * 8);
      end loop;
      total := len + 6;
      if corrupt then
        pkt(2 + rand(total - 2)) := not pkt(0);
      end if;
      if truncate then
        total := 2 + rand(len);
      end if;
      -- What the parser will see.
      if len > MAX_LEN or truncate then
        sb.push((0, 0, 0, false));
        exp_short := exp_short + 1;
      else
        sum := 0;
        for i in 0 to len - 1 loop
          sum := sum + to_integer(unsigned(pkt(2 + i)));
        end loop;
        sb.push((pkt_kind_t'pos(decode_kind(pkt(0))), len, sum mod 65536, crc32_of(pkt(0 to len + 1)) =
          pkt(len + 5) & pkt(len + 4) & pkt(len + 3) & pkt(len + 2)));
      end if;
      for i in 0 to total - 1 loop
        s_in <= (data => pkt(i), valid => '1', last => '0');
        if i = total - 1 then
          s_in.last <= '1';
        end if;
        wait until rising_edge(clk);
        if rand(7) = 0 then
          s_in.valid <= '0';
          wait until rising_edge(clk);
        end if;
      end loop;
      s_in <= STREAM_IDLE;
      wait until rising_edge(clk);
    end loop;
    for i in 1 to 4 loop
      wait until rising_edge(clk);
    end loop;
    sb.summary;
    report "data=" & integer'image(counts(KIND_DATA)) & " ctrl=" & integer'image(counts(KIND_CTRL)) &
      " ping=" & integer'image(counts(KIND_PING)) & " other=" & integer'image(counts(KIND_OTHER)) &
      " bad_crc=" & integer'image(bad_crc) & " short=" & integer'image(short);
    assert sb.errors = 0 and sb.pending = 0 report "scoreboard failed" severity error;
    assert short = exp_short report "short count " & integer'image(short) severity error;
    done <= true;
    wait;
  end process;
end architecture;
