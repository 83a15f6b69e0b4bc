library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cov_pkg is
  type bins_t is array (natural range <>) of natural;
  type msg_t is record
    kind : character;
    text : string;
    vals : integer_vector;
  end record;

  type cov_t is protected
    procedure init(n : positive; name : string);
    procedure sample(v : natural);
    impure function hits(b : natural) return natural;
    impure function all_bins return bins_t;
    impure function coverage return real;
    impure function name return string;
  end protected;

  procedure report_cov(variable c : inout cov_t);
  function make_msg(k : character; t : string; v : integer_vector) return msg_t;
end package;

package body cov_pkg is
  type cov_t is protected body
    type bins_ptr is access bins_t;
    type str_ptr is access string;
    variable bins : bins_ptr;
    variable nm : str_ptr;
    procedure init(n : positive; name : string) is
    begin
      bins := new bins_t'(0 to n - 1 => 0);
      nm := new string'(name);
    end procedure;
    procedure sample(v : natural) is
    begin
      if v <= bins'high then
        bins(v) := bins(v) + 1;
      end if;
    end procedure;
    impure function hits(b : natural) return natural is
    begin
      return bins(b);
    end function;
    impure function all_bins return bins_t is
    begin
      return bins.all;
    end function;
    impure function coverage return real is
      variable covered : natural := 0;
    begin
      for i in bins'range loop
        if bins(i) > 0 then
          covered := covered + 1;
        end if;
      end loop;
      return real(covered) * 100.0 / real(bins'length);
    end function;
    impure function name return string is
    begin
      return nm.all;
    end function;
  end protected body;

  procedure report_cov(variable c : inout cov_t) is
    constant b : bins_t := c.all_bins;
    variable s : string(1 to 3 * b'length);
  begin
    for i in b'range loop
      s(3 * i + 1 to 3 * i + 3) := integer'image(b(i) / 10 mod 10)(1) & integer'image(b(i) mod 10)(1) & ' ';
    end loop;
    report c.name & " bins " & s & "cov " & real'image(c.coverage);
  end procedure;

  function make_msg(k : character; t : string; v : integer_vector) return msg_t is
  begin
    return (kind => k, text => t, vals => v);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable cov : cov_t;
  signal value : natural := 0;
  signal clk : std_logic := '0';
  signal n_samples : natural := 0;
begin
  clk <= not clk after 5 ns when n_samples < 40;

  gen : process (clk)
    variable s1, s2 : positive := 7;
    variable r : real;
  begin
    if rising_edge(clk) then
      uniform(s1, s2, r);
      value <= integer(trunc(r * 8.0));
      n_samples <= n_samples + 1;
    end if;
  end process;

  mon : process (value)
  begin
    if n_samples > 0 then
      cov.sample(value);
    end if;
  end process;

  process
    variable m : msg_t(text(1 to 5), vals(0 to 2));
  begin
    cov.init(8, "value_cov");
    wait until n_samples = 40;
    wait for 1 ns;
    report_cov(cov);
    m := make_msg('E', "hello", (1, 2, 3));
    report "msg " & m.kind & " " & m.text & " " & integer'image(m.vals(2)) & " " & integer'image(m.vals'length);
    report "direct " & make_msg('W', "warn!", (7, 8)).text;
    wait;
  end process;
end architecture;
