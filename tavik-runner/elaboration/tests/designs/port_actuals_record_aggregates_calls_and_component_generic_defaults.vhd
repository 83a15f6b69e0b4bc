library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type beat_t is record
    data : unsigned(7 downto 0);
    valid : std_logic;
  end record;
  type beats_t is array (natural range <>) of beat_t;
  function mk(d : integer; v : std_logic) return beat_t;
end package;
package body p is
  function mk(d : integer; v : std_logic) return beat_t is
  begin
    return (to_unsigned(d mod 256, 8), v);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity summer is
  generic (SCALE : natural := 1; BIAS : integer := 0);
  port (bs : in beats_t; one : in beat_t; total : out integer; nvalid : out natural);
end entity;
architecture rtl of summer is
begin
  process (bs, one)
    variable t : integer;
    variable n : natural;
  begin
    t := BIAS; n := 0;
    for i in bs'range loop
      if bs(i).valid = '1' then
        t := t + to_integer(bs(i).data) * SCALE; n := n + 1;
      end if;
    end loop;
    if one.valid = '1' then t := t + to_integer(one.data); n := n + 1; end if;
    total <= t;
    nvalid <= n;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  component summer is
    generic (SCALE : natural := 10; BIAS : integer := 0);
    port (bs : in beats_t; one : in beat_t; total : out integer; nvalid : out natural);
  end component;
  signal r0, r1, r2 : beat_t := (x"00", '0');
  signal d : unsigned(7 downto 0) := x"00";
  signal v : std_logic := '0';
  signal i : integer := 0;
  signal t1, t2, t3 : integer;
  function b2sl(b : boolean) return std_logic is
  begin
    if b then return '1'; else return '0'; end if;
  end function;
  signal n1, n2, n3 : natural;
begin
  -- record aggregate, function call and aggregate of signals as port actuals; component default generic
  s1 : summer generic map (BIAS => open) port map (bs => (r0, r1, r2), one => (data => d, valid => v), total => t1, nvalid => n1);
  s2 : entity work.summer generic map (BIAS => -3) port map (bs => (0 => r2, 1 => mk(i, '1')), one => mk(i * 2, v), total => t2, nvalid => n2);
  s3 : entity work.summer port map (bs(0) => r0, bs(1).data => d, bs(1).valid => '1', one => r1, total => t3, nvalid => n3);
  process
    variable acc : integer := 0;
  begin
    for k in 0 to 99 loop
      r0 <= (to_unsigned(k, 8), b2sl(k mod 2 = 0));
      r1 <= mk(k * 3, b2sl(k mod 3 = 0));
      r2.data <= to_unsigned(255 - k, 8);
      r2.valid <= '1' when k mod 5 /= 0 else '0';
      d <= to_unsigned(k + 7, 8);
      v <= not v;
      i <= k * 11;
      wait for 10 ns;
      acc := acc + t1 + t2 * 3 + t3 * 7 + n1 * 1000 + n2 * 10000 + n3 * 100000;
      if k = 10 then
        report "k=10: " & integer'image(t1) & " " & integer'image(t2) & " " & integer'image(t3) & " / " & integer'image(n1) & integer'image(n2) & integer'image(n3);
      end if;
    end loop;
    report "acc " & integer'image(acc);
    wait;
  end process;
end architecture;
