-- User-defined resolution in a verification model: an integer vote signal resolved by summing its
-- drivers, a record status resolved by a function over an array of records, drivers that join
-- and leave through null-like zero values, and drivers in a for-generate.
entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
  function sum(v : int_array) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;
  subtype votes_t is sum integer;

  type status_t is record
    busy  : boolean;
    errs  : natural;
  end record;
  type status_array is array (natural range <>) of status_t;
  function merge(v : status_array) return status_t is
    variable r : status_t := (false, 0);
  begin
    for i in v'range loop
      r.busy := r.busy or v(i).busy;
      r.errs := r.errs + v(i).errs;
    end loop;
    return r;
  end function;
  subtype merged_status is merge status_t;

  signal votes  : votes_t := 0;
  signal status : merged_status := (false, 0);
  signal round  : natural := 0;
begin
  voters : for i in 1 to 5 generate
    process (round)
    begin
      if round > 0 and (round + i) mod 3 = 0 then
        votes <= i;
      else
        votes <= 0;
      end if;
    end process;
  end generate;

  worker_a : process
  begin
    status <= (true, 0);
    wait for 15 ns;
    status <= (false, 1);
    wait;
  end process;

  worker_b : process
  begin
    status <= (false, 0);
    wait for 25 ns;
    status <= (true, 2);
    wait for 10 ns;
    status <= (false, 2);
    wait;
  end process;

  counter : process
  begin
    for r in 1 to 4 loop
      wait for 10 ns;
      round <= r;
    end loop;
    wait;
  end process;

  watch : process (votes, status)
  begin
    report "t=" & time'image(now) & " round " & integer'image(round) & " votes " & integer'image(votes)
      & " busy " & boolean'image(status.busy) & " errs " & integer'image(status.errs);
  end process;
end architecture sim;
