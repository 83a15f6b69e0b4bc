-- Packets of records whose elements are unconstrained arrays of vectors, a port constrained in one element
-- and open in the other, matching case and selected variable assignments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type pkt_t is record
    hdr     : std_logic_vector;
    payload : slv_array;
    len     : natural;
  end record;
  type pkt_array is array (natural range <>) of pkt_t;
  subtype small_pkt_t is pkt_t(hdr(3 downto 0), payload(0 to 3)(7 downto 0));
  constant EMPTY : small_pkt_t := (hdr => (others => '0'), payload => (others => (others => '0')), len => 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

-- Decodes a header; the payload's sizes come from the actual, the header has four bits.
entity decoder is
  port (
    p    : in pkt_t(hdr(3 downto 0), payload(open)(open));
    kind : out string(1 to 5);
    sum  : out natural);
end entity;

architecture rtl of decoder is
  alias hdr is p.hdr;
  alias first_word is p.payload(p.payload'low);
begin
  process (p)
    variable k : string(1 to 5);
    variable s : natural;
  begin
    case? hdr is
      when "1---" => k := "ctrl ";
      when "01--" => k := "data ";
      when "0001" => k := "ping ";
      when others => k := "other";
    end case?;
    s := 0;
    for i in p.payload'range loop
      s := s + to_integer(unsigned(to_01(p.payload(i))));
    end loop;
    kind <= k;
    sum <= s + to_integer(unsigned(first_word(1 downto 0)));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal p4 : small_pkt_t := EMPTY;
  signal p2 : pkt_t(hdr(3 downto 0), payload(5 to 6)(15 downto 0)) :=
    (hdr => "0001", payload => (others => (others => '0')), len => 2);
  signal k4, k2 : string(1 to 5);
  signal s4, s2 : natural;
  signal pkts : pkt_array(0 to 1)(hdr(3 downto 0), payload(0 to 3)(7 downto 0)) := (others => EMPTY);
begin
  d4 : entity work.decoder port map (p => p4, kind => k4, sum => s4);
  d2 : entity work.decoder port map (p => p2, kind => k2, sum => s2);

  process
    variable v : small_pkt_t;
    variable m : std_logic_vector(1 downto 0);
  begin
    wait for 1 ns;
    report "k4=" & k4 & " s4=" & integer'image(s4) & " k2=" & k2 & " s2=" & integer'image(s2);
    v := EMPTY;
    v.hdr := "1010";
    v.payload := (x"01", x"02", x"0X", x"04");
    v.len := 4;
    p4 <= v;
    p2.payload(6) <= x"0103";
    wait for 1 ns;
    report "k4=" & k4 & " s4=" & integer'image(s4) & " k2=" & k2 & " s2=" & integer'image(s2);
    for i in 0 to 3 loop
      m := std_logic_vector(to_unsigned(i, 2));
      with m select? v.hdr :=
        "1000" when "1-",
        "0100" when "01",
        "0011" when others;
      v := EMPTY when i = 3 else v;
      pkts(i mod 2) <= v;
      p4 <= v;
      wait for 1 ns;
      report "i=" & integer'image(i) & " k4=" & k4 & " s4=" & integer'image(s4) & " hdr=" &
        to_string(pkts(i mod 2).hdr);
    end loop;
    wait;
  end process;
end architecture;
