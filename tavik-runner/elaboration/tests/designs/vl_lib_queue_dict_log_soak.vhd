library vu;
context vu.vu_context;
use std.textio.all;
use ieee.numeric_std.all;

entity tb is
  generic (rounds : positive := 3000; n_queues : positive := 5);
end entity;

architecture sim of tb is
  shared variable hist : dict_t;
  shared variable log : logger_t;
begin
  process
    type queue_vector is array (natural range <>) of queue_t;
    variable qs : queue_vector(0 to n_queues - 1);
    variable seed : natural := 12345;
    variable kind, target, iv : integer;
    variable pushed, popped, checksum : integer := 0;
    variable r : real;
    variable t : time;
    variable v : std_ulogic_vector(11 downto 0);
    variable b : boolean;
    variable l : line;

    impure function next_rand(m : positive) return natural is
    begin
      seed := (seed * 75 + 74) mod 65537;
      return (seed / 16) mod m;
    end function;

    procedure count(name : string) is
    begin
      if hist.has_key(name) then
        hist.set(name, integer'image(integer'value(hist.get(name)) + 1));
      else
        hist.set(name, "1");
      end if;
    end procedure;
  begin
    log.set_name("soak");
    for i in qs'range loop
      qs(i) := new_queue;
    end loop;
    for round in 1 to rounds loop
      target := next_rand(n_queues);
      if next_rand(3) > 0 or length(qs(target)) = 0 then
        kind := next_rand(6);
        case kind is
          when 0 => push(qs(target), integer(next_rand(60000)) - 30000);
          when 1 => push(qs(target), next_rand(2) = 1);
          when 2 => push(qs(target), std_ulogic_vector(to_unsigned(next_rand(4096), 12)));
          when 3 => push(qs(target), real(next_rand(1000)) / 8.0);
          when 4 => push(qs(target), next_rand(1000) * 1 ps);
          when others => push(qs(target), string'(to_string(next_rand(65536), 16) & "h"));
        end case;
        pushed := pushed + 1;
      else
        case peek_tag(qs(target)) is
          when 'i' =>
            iv := pop(qs(target));
            checksum := (checksum + iv) mod 1000000007;
            count("int");
          when 'b' =>
            b := pop(qs(target));
            checksum := (checksum + boolean'pos(b)) mod 1000000007;
            count("bool");
          when 'v' =>
            v := pop(qs(target));
            checksum := (checksum + to_integer(unsigned(v))) mod 1000000007;
            count("slv");
          when 'r' =>
            r := pop(qs(target));
            checksum := (checksum + integer(r * 8.0)) mod 1000000007;
            count("real");
          when 't' =>
            t := pop(qs(target));
            checksum := (checksum + t / 1 ps) mod 1000000007;
            count("time");
          when 's' =>
            checksum := (checksum + count(string'(pop(qs(target))), "a") * 3) mod 1000000007;
            count("string");
          when others =>
            log.log(error, "bad tag " & peek_tag(qs(target)));
        end case;
        popped := popped + 1;
      end if;
    end loop;
    write(l, "pushed " & integer'image(pushed) & " popped " & integer'image(popped) & " checksum "
      & integer'image(checksum));
    writeline(output, l);
    for i in qs'range loop
      write(l, "queue " & integer'image(i) & " keeps " & integer'image(length(qs(i))) & " bytes");
      writeline(output, l);
    end loop;
    for i in 0 to hist.size - 1 loop
      write(l, rjust(hist.key_at(i), 7) & ": " & hist.get(hist.key_at(i)));
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
