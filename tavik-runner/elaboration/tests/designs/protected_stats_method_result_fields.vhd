library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type stats_t is record
    count : natural;
    total : integer;
    minv, maxv : integer;
  end record;

  type stat_collector is protected
    procedure add(x : integer);
    impure function get return stats_t;
    impure function name return string;
    procedure set_name(s : string);
    impure function history return integer_vector;
  end protected;

  type stat_collector is protected body
    variable st : stats_t := (0, 0, integer'high, integer'low);
    variable nm : line;
    type int_ptr is access integer_vector;
    variable hist : int_ptr := new integer_vector'(1 to 0 => 0);

    procedure add(x : integer) is
      variable grown : int_ptr;
    begin
      st.count := st.count + 1;
      st.total := st.total + x;
      if x < st.minv then st.minv := x; end if;
      if x > st.maxv then st.maxv := x; end if;
      grown := new integer_vector(1 to hist'length + 1);
      grown(1 to hist'length) := hist.all;
      grown(grown'right) := x;
      deallocate(hist);
      hist := grown;
    end procedure;

    impure function get return stats_t is
    begin
      return st;
    end function;

    impure function name return string is
    begin
      if nm = null then
        return "(unnamed)";
      end if;
      return nm.all;
    end function;

    procedure set_name(s : string) is
    begin
      deallocate(nm);
      nm := new string'(s);
    end procedure;

    impure function history return integer_vector is
    begin
      return hist.all;
    end function;
  end protected body;

  shared variable latency : stat_collector;
  signal req, ack : std_logic := '0';

  procedure summarize(variable c : inout stat_collector) is
    variable s : stats_t;
    variable h : integer_vector(1 to c.get.count);
    variable text : line;
  begin
    s := c.get;
    h := c.history;
    for i in h'range loop
      std.textio.write(text, integer'image(h(i)) & " ");
    end loop;
    report c.name & ": n=" & integer'image(s.count) & " avg=" & integer'image(s.total / s.count)
      & " min=" & integer'image(s.minv) & " max=" & integer'image(s.maxv) & " history " & text.all;
  end procedure;
begin
  responder : process
    variable delay : natural := 3;
  begin
    wait until req = '1';
    wait for delay * 1 ns;
    ack <= '1';
    wait until req = '0';
    ack <= '0';
    delay := (delay * 7) mod 11 + 1;
  end process;

  requester : process
    variable t0 : time;
  begin
    latency.set_name("handshake latency");
    for i in 1 to 6 loop
      req <= '1';
      t0 := now;
      wait until ack = '1';
      latency.add((now - t0) / 1 ns);
      req <= '0';
      wait until ack = '0';
      wait for 2 ns;
    end loop;
    summarize(latency);
    report "total " & integer'image(latency.get.total) & ", last " & integer'image(latency.history(latency.get.count))
      & ", name " & latency.name;
    wait;
  end process;
end architecture;
