-- Entities generic in a type, in constants of that type and in a package: a pipeline stage of any
-- element type with a reset value, a comparator built on a generic "=", and a checker entity that
-- receives a statistics package instance as a generic.
package count_pkg is
  generic (constant name : string);
  procedure hit;
  procedure miss;
  impure function summary return string;
end package;

package body count_pkg is
  type counter_t is protected
    procedure add(hit : boolean);
    impure function image return string;
  end protected;
  type counter_t is protected body
    variable hits, misses : natural := 0;
    procedure add(hit : boolean) is
    begin
      if hit then
        hits := hits + 1;
      else
        misses := misses + 1;
      end if;
    end procedure;
    impure function image return string is
    begin
      return name & ": " & integer'image(hits) & " hits, " & integer'image(misses) & " misses";
    end function;
  end protected body;
  shared variable counter : counter_t;
  procedure hit is
  begin
    counter.add(true);
  end procedure;
  procedure miss is
  begin
    counter.add(false);
  end procedure;
  impure function summary return string is
  begin
    return counter.image;
  end function;
end package body;

entity stage is
  generic (type element_t; constant reset_value : element_t; depth : positive := 2);
  port (clk : in bit; d : in element_t; q : out element_t);
end entity;

architecture rtl of stage is
  type pipe_t is array (1 to depth) of element_t;
  signal pipe : pipe_t := (others => reset_value);
begin
  pipe <= d & pipe(1 to depth - 1) when clk'event and clk = '1';
  q <= pipe(depth);
end architecture;

entity checker is
  generic (
    type element_t;
    function "="(a, b : element_t) return boolean is <>;
    function image(x : element_t) return string;
    package counts is new work.count_pkg generic map (<>)
  );
  port (clk : in bit; got, expected : in element_t);
end entity;

architecture rtl of checker is
begin
  process (clk)
  begin
    if clk = '0' and clk'event then
      if got = expected then
        counts.hit;
      else
        counts.miss;
        report "mismatch: got " & image(got) & " expected " & image(expected) severity warning;
      end if;
    end if;
  end process;
end architecture;

package int_counts is new work.count_pkg generic map (name => "ints");
package char_counts is new work.count_pkg generic map (name => "chars");

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal di, qi, ei : integer := -1;
  signal dc, qc, ec : character := '.';
  signal running : boolean := true;
  function char_image(c : character) return string is
  begin
    return "'" & c & "'";
  end function;
begin
  clk <= not clk after 5 ns when running;

  ints : entity work.stage generic map (element_t => integer, reset_value => -1, depth => 3)
    port map (clk, di, qi);
  chars : entity work.stage generic map (element_t => character, reset_value => '.')
    port map (clk => clk, d => dc, q => qc);
  check_ints : entity work.checker
    generic map (element_t => integer, image => integer'image, counts => work.int_counts)
    port map (clk, qi, ei);
  check_chars : entity work.checker
    generic map (element_t => character, image => char_image, counts => work.char_counts)
    port map (clk, qc, ec);

  stimulus : process
    constant text : string := "pipeline";
  begin
    for i in 1 to 8 loop
      di <= i * 11;
      dc <= text(i);
      ei <= (i - 3) * 11 when i > 3 else -1;
      -- The expected characters lag by one cycle too few after the fifth.
      ec <= text(i - 2) when i > 2 and i < 6 else text(i - 1) when i >= 6 else '.';
      wait until clk = '1';
    end loop;
    wait until clk = '0';
    running <= false;
    wait for 1 ns;
    report work.int_counts.summary;
    report work.char_counts.summary;
    wait;
  end process;
end architecture;
