-- Generic packages instantiated where users put them: a statistics package generic on its element
-- type and conversion, instantiated inside another generic package, in an architecture with the
-- entity's generic type as actual, in a process declarative part, in a subprogram, and in a package
-- body; defaults chosen by `is <>` at each instantiation.
package stats_generic_pkg is
  generic (
    type element_t;
    function to_real(x : element_t) return real is <>;
    function image(x : element_t) return string is <>);
  type stats_t is protected
    procedure add(x : element_t);
    impure function mean return real;
    impure function count return natural;
    impure function last_image return string;
  end protected;
end package;

package body stats_generic_pkg is
  type stats_t is protected body
    variable total : real := 0.0;
    variable n : natural := 0;
    variable last : element_t;

    procedure add(x : element_t) is
    begin
      total := total + to_real(x);
      n := n + 1;
      last := x;
    end procedure;

    impure function mean return real is
    begin
      if n = 0 then
        return 0.0;
      end if;
      return total / real(n);
    end function;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function last_image return string is
    begin
      return image(last);
    end function;
  end protected body;
end package body;

package conversions_pkg is
  function to_real(x : integer) return real;
  function image(x : integer) return string;
  function to_real(x : real) return real;
  function image(x : real) return string;
  function to_real(x : time) return real;
  function image(x : time) return string;
end package;

package body conversions_pkg is
  function to_real(x : integer) return real is begin return real(x); end function;
  function image(x : integer) return string is begin return integer'image(x); end function;
  function to_real(x : real) return real is begin return x; end function;
  function image(x : real) return string is begin return real'image(x); end function;
  function to_real(x : time) return real is begin return real(x / 1 ps); end function;
  function image(x : time) return string is begin return time'image(x); end function;
end package body;

use work.conversions_pkg.all;
package latency_pkg is
  generic (unit_name : string);
  package time_stats is new work.stats_generic_pkg generic map (element_t => time);
  shared variable latencies : time_stats.stats_t;
  procedure record_latency(t : time);
  impure function summary return string;
end package;

package body latency_pkg is
  package int_stats is new work.stats_generic_pkg generic map (element_t => integer);
  shared variable buckets : int_stats.stats_t;

  procedure record_latency(t : time) is
  begin
    latencies.add(t);
    buckets.add(t / 10 ns);
  end procedure;

  impure function summary return string is
  begin
    return unit_name & ": " & integer'image(latencies.count) & " samples, mean " & real'image(latencies.mean)
      & " ps, last " & latencies.last_image & ", mean bucket " & real'image(buckets.mean) & " last " & buckets.last_image;
  end function;
end package body;

package dma_latency is new work.latency_pkg generic map (unit_name => "dma");

use work.conversions_pkg.all;
entity sampler is
  generic (type sample_t; function to_real(x : sample_t) return real; function image(x : sample_t) return string;
           first, step : sample_t; function "+"(a, b : sample_t) return sample_t is <>);
end entity;

architecture behav of sampler is
  package local_stats is new work.stats_generic_pkg generic map (element_t => sample_t, to_real => to_real, image => image);
  shared variable stats : local_stats.stats_t;
begin
  process
    variable x : sample_t := first;
  begin
    for i in 1 to 4 loop
      stats.add(x);
      x := x + step;
    end loop;
    report sampler'path_name & " mean " & real'image(stats.mean) & " last " & stats.last_image;
    wait;
  end process;
end architecture;

use work.conversions_pkg.all;
entity tb is
end entity;

architecture test of tb is
  impure function median_of_three(a, b, c : real) return real is
    package real_stats is new work.stats_generic_pkg generic map (element_t => real);
    variable s : real_stats.stats_t;
  begin
    s.add(a);
    s.add(b);
    s.add(c);
    return s.mean;
  end function;
begin
  ints : entity work.sampler generic map (sample_t => integer, to_real => to_real, image => image, first => 3, step => 4);
  reals : entity work.sampler generic map (sample_t => real, to_real => to_real, image => image, first => 0.5, step => 0.25);

  process
    package proc_stats is new work.stats_generic_pkg generic map (element_t => integer);
    variable local : proc_stats.stats_t;
  begin
    for i in 1 to 10 loop
      local.add(i * i);
    end loop;
    report "process stats " & integer'image(local.count) & " mean " & real'image(local.mean) & " last " & local.last_image;
    work.dma_latency.record_latency(25 ns);
    work.dma_latency.record_latency(47 ns);
    work.dma_latency.record_latency(112 ns);
    report work.dma_latency.summary;
    report "function stats " & real'image(median_of_three(1.0, 2.0, 6.0)) & " " & real'image(median_of_three(-3.0, 0.0, 0.0));
    wait;
  end process;
end architecture;
