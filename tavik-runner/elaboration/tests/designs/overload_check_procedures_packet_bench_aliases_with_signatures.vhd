library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package chk is
  procedure expect(got, exp : std_logic_vector; msg : string := "slv"; fatal : boolean := false);
  procedure expect(got, exp : unsigned; msg : string := "uns");
  procedure expect(got, exp : integer; msg : string := "int");
  procedure expect(got, exp : boolean; msg : string := "bool");
  procedure expect(got : std_logic_vector; exp : natural; msg : string := "slv/nat");
  procedure summary;
  impure function errors return natural;
end;
package body chk is
  type counter is protected
    procedure inc; impure function get return natural;
  end protected;
  type counter is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end;
    impure function get return natural is begin return n; end;
  end protected body;
  shared variable nerr : counter;
  procedure bump(ok : boolean; what : string) is
  begin
    if not ok then nerr.inc; report "FAIL " & what severity error; else report "ok " & what; end if;
  end;
  procedure expect(got, exp : std_logic_vector; msg : string := "slv"; fatal : boolean := false) is
  begin bump(got = exp, msg & " " & to_string(got) & "=" & to_string(exp)); end;
  procedure expect(got, exp : unsigned; msg : string := "uns") is
  begin bump(got = exp, msg & " " & to_hstring(got)); end;
  procedure expect(got, exp : integer; msg : string := "int") is
  begin bump(got = exp, msg & " " & integer'image(got) & "=" & integer'image(exp)); end;
  procedure expect(got, exp : boolean; msg : string := "bool") is
  begin bump(got = exp, msg & " " & boolean'image(got)); end;
  procedure expect(got : std_logic_vector; exp : natural; msg : string := "slv/nat") is
  begin bump(to_integer(unsigned(got)) = exp, msg & " " & to_hstring(got)); end;
  procedure summary is begin report "errors: " & integer'image(nerr.get); end;
  impure function errors return natural is begin return nerr.get; end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pkt is
  type pkt_t is record id : unsigned(3 downto 0); len : natural range 0 to 15; crc : std_logic_vector(7 downto 0); end record;
  type pkts_t is array (natural range <>) of pkt_t;
  function "="(l, r : pkt_t) return boolean;
  function to_string(p : pkt_t) return string;
  function crc8(d : std_logic_vector; init : std_logic_vector(7 downto 0) := x"00") return std_logic_vector;
  function crc8(p : pkt_t) return std_logic_vector;
  function make(id : natural; len : natural) return pkt_t;
  function make(id : natural) return pkt_t;
end;
package body pkt is
  function "="(l, r : pkt_t) return boolean is begin return l.id = r.id and l.len = r.len; end;
  function to_string(p : pkt_t) return string is
  begin return "pkt(" & to_hstring(p.id) & "," & integer'image(p.len) & "," & to_hstring(p.crc) & ")"; end;
  function crc8(d : std_logic_vector; init : std_logic_vector(7 downto 0) := x"00") return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := init;
    variable fb : std_logic;
  begin
    for i in d'range loop
      fb := c(7) xor d(i);
      c := c(6 downto 0) & '0';
      if fb = '1' then c := c xor x"07"; end if;
    end loop;
    return c;
  end;
  function crc8(p : pkt_t) return std_logic_vector is
  begin return crc8(std_logic_vector(p.id) & std_logic_vector(to_unsigned(p.len, 4))); end;
  function make(id : natural; len : natural) return pkt_t is
    variable p : pkt_t := (id => to_unsigned(id, 4), len => len, crc => (others => '0'));
  begin p.crc := crc8(p); return p; end;
  function make(id : natural) return pkt_t is begin return make(id, id mod 16); end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.pkt.all;
entity pkt_src is
  generic (n : positive := 4);
  port (clk : in std_logic; p : out pkt_t; valid : out std_logic);
end;
architecture rtl of pkt_src is
  signal k : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if k < n then p <= make(k + 1, 2 * k); valid <= '1'; k <= k + 1; else valid <= '0'; end if;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.pkt.all; use work.chk.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal p : pkt_t;
  signal id_slv : std_logic_vector(3 downto 0);
  signal valid : std_logic := '0';
  signal stop : boolean := false;
  function id_of(x : pkt_t) return std_logic_vector is begin return std_logic_vector(x.id); end;
  alias expect_slv is expect [std_logic_vector, std_logic_vector, string, boolean];
  alias expect_int is expect [integer, integer, string];
  constant golden : pkts_t := (make(1, 0), make(2, 2), make(3, 4), make(4, 6));
begin
  clk <= not clk after 5 ns when not stop;
  src : entity work.pkt_src generic map (n => golden'length) port map (clk => clk, p => p, valid => valid);
  id_slv <= id_of(p);
  process
    variable seen : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      exit when valid = '0' and seen > 0;
      if valid = '1' then
        report to_string(p);
        expect(p = golden(seen), true, "pkt " & integer'image(seen));
        expect(p.crc, crc8(golden(seen)));
        expect_slv(id_slv, std_logic_vector(golden(seen).id), "id", false);
        expect(got => p.id, exp => golden(seen).id);
        expect_int(p.len, 2 * seen, "len");
        expect(p.crc, to_integer(unsigned(golden(seen).crc)), msg => "crc as nat");
        seen := seen + 1;
      end if;
    end loop;
    expect(seen, golden'length, "count");
    expect(crc8(x"31", init => x"FF"), crc8(d => x"31", init => x"FF"));
    expect(crc8(x"00"), x"00", fatal => true);
    expect(golden(1) /= golden(2), true);
    summary;
    stop <= true;
    wait;
  end process;
end;
